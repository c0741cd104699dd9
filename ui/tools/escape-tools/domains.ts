// Domains, URLs and e-mail addresses, one a line, to and from their Punycode form.
import { punycodeDecode, punycodeEncode } from './punycode';

export type DomainResult = { ok: true; text: string } | { ok: false; message: string };

const ASCII = /^\p{ASCII}*$/u;
const ACE_PREFIX = /^xn--/i;
const UNSAFE = /[\p{Cc}\p{White_Space}.\u3002\uFF0E\uFF61]/u;

/** The Unicode form of an "xn--" label, or why it is not a valid one. */
function decodeAceLabel(label: string): DomainResult {
  const fail = (reason: string): DomainResult => ({ ok: false, message: `Invalid Punycode label "${label}". ${reason}` });
  const rest = label.slice(4);
  const decoded = punycodeDecode(rest);
  if (!decoded.ok) return fail(decoded.reason);
  if (decoded.text === '' || ASCII.test(decoded.text)) return fail('It does not decode to non-ASCII text.');
  if (punycodeEncode(decoded.text).toLowerCase() !== rest.toLowerCase()) return fail('It is not in the standard form.');
  if (UNSAFE.test(decoded.text)) return fail('It decodes to control, space, or dot characters.');
  return { ok: true, text: decoded.text };
}

function labelToAscii(label: string): DomainResult {
  if (ASCII.test(label)) {
    if (!ACE_PREFIX.test(label)) return { ok: true, text: label };
    const checked = decodeAceLabel(label);
    return checked.ok ? { ok: true, text: label } : checked;
  }
  const normal = label.normalize('NFC').toLowerCase();
  if (ASCII.test(normal)) return { ok: true, text: normal };
  const ascii = `xn--${punycodeEncode(normal)}`;
  if (ascii.length > 63) {
    return { ok: false, message: `The label "${label}" is ${ascii.length.toLocaleString()} characters in ASCII. DNS allows 63.` };
  }
  return { ok: true, text: ascii };
}

function labelToUnicode(label: string): DomainResult {
  return ACE_PREFIX.test(label) ? decodeAceLabel(label) : { ok: true, text: label };
}

function convertHost(host: string, toAscii: boolean): DomainResult {
  const labels = host.split(toAscii ? /[.\u3002\uFF0E\uFF61]/ : '.');
  const out: string[] = [];
  for (const label of labels) {
    const converted = toAscii ? labelToAscii(label) : labelToUnicode(label);
    if (!converted.ok) return converted;
    out.push(converted.text);
  }
  return { ok: true, text: out.join('.') };
}

const SCHEME = /^[a-z][a-z0-9+.-]*:\/\//i;

/** One trimmed line: only its host changes. */
export function convertLine(line: string, toAscii: boolean): DomainResult {
  const scheme = SCHEME.exec(line)?.[0] ?? '';
  const afterScheme = line.slice(scheme.length);
  const authorityEnd = afterScheme.search(/[/?#]/);
  const authority = authorityEnd < 0 ? afterScheme : afterScheme.slice(0, authorityEnd);
  const rest = authorityEnd < 0 ? '' : afterScheme.slice(authorityEnd);
  const at = authority.lastIndexOf('@');
  const user = at < 0 ? '' : authority.slice(0, at + 1);
  const hostAndPort = authority.slice(at + 1);
  if (hostAndPort.startsWith('[')) return { ok: true, text: line };
  const port = /:\d*$/.exec(hostAndPort)?.[0] ?? '';
  const host = hostAndPort.slice(0, hostAndPort.length - port.length);
  const converted = convertHost(host, toAscii);
  if (!converted.ok) return converted;
  return { ok: true, text: scheme + user + converted.text + port + rest };
}

/** Every line of the input; the first failing line stops the conversion. */
export function convertDomains(input: string, toAscii: boolean): DomainResult {
  const lines = input.split(/\r?\n/);
  const out: string[] = [];
  for (const [index, raw] of lines.entries()) {
    const line = raw.trim();
    if (line === '') {
      out.push('');
      continue;
    }
    const converted = convertLine(line, toAscii);
    if (!converted.ok) {
      return { ok: false, message: lines.length > 1 ? `Line ${index + 1}: ${converted.message}` : converted.message };
    }
    out.push(converted.text);
  }
  return { ok: true, text: out.join('\n') };
}
