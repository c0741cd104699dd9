// Punycode (RFC 3492) and the tool's domain handling: the host of each line is
// converted label by label; a scheme, user name, port, path and query stay as written.
const BASE = 36;
const T_MIN = 1;
const T_MAX = 26;
const SKEW = 38;
const DAMP = 700;
const INITIAL_BIAS = 72;
const INITIAL_N = 128;
const MAX_INT = 0x7fffffff;

function adapt(delta: number, points: number, first: boolean): number {
  delta = first ? Math.floor(delta / DAMP) : delta >> 1;
  delta += Math.floor(delta / points);
  let k = 0;
  while (delta > ((BASE - T_MIN) * T_MAX) >> 1) {
    delta = Math.floor(delta / (BASE - T_MIN));
    k += BASE;
  }
  return k + Math.floor(((BASE - T_MIN + 1) * delta) / (delta + SKEW));
}

const digitChar = (digit: number) => String.fromCharCode(digit < 26 ? 97 + digit : 22 + digit);

function digitValue(c: number): number {
  if (c >= 48 && c <= 57) return c - 22;
  if (c >= 65 && c <= 90) return c - 65;
  if (c >= 97 && c <= 122) return c - 97;
  return BASE;
}

const threshold = (k: number, bias: number) => (k <= bias ? T_MIN : k >= bias + T_MAX ? T_MAX : k - bias);

/** RFC 3492 encoding of a label's code points, lower-case digits. */
export function punycodeEncode(label: string): string {
  const points = Array.from(label, (c) => c.codePointAt(0)!);
  let output = points.filter((p) => p < 0x80).map((p) => String.fromCharCode(p)).join('');
  const basic = output.length;
  let handled = basic;
  if (basic > 0) output += '-';
  let n = INITIAL_N;
  let delta = 0;
  let bias = INITIAL_BIAS;
  while (handled < points.length) {
    const m = Math.min(...points.filter((p) => p >= n));
    delta += (m - n) * (handled + 1);
    n = m;
    for (const p of points) {
      if (p < n) delta++;
      if (p === n) {
        let q = delta;
        for (let k = BASE; ; k += BASE) {
          const t = threshold(k, bias);
          if (q < t) break;
          output += digitChar(t + ((q - t) % (BASE - t)));
          q = Math.floor((q - t) / (BASE - t));
        }
        output += digitChar(q);
        bias = adapt(delta, handled + 1, handled === basic);
        delta = 0;
        handled++;
      }
    }
    delta++;
    n++;
  }
  return output;
}

export type PunycodeDecoded = { ok: true; text: string } | { ok: false; reason: string };

/** RFC 3492 decoding; the basic part ends at the last "-". */
export function punycodeDecode(input: string): PunycodeDecoded {
  const delimiter = input.lastIndexOf('-');
  const end = Math.max(0, delimiter);
  const output: number[] = [];
  for (let i = 0; i < end; i++) {
    const c = input.charCodeAt(i);
    if (c >= 0x80) return { ok: false, reason: 'The basic part has non-ASCII characters.' };
    output.push(c);
  }
  let n = INITIAL_N;
  let bias = INITIAL_BIAS;
  let i = 0;
  for (let at = delimiter + 1; at < input.length; ) {
    const old = i;
    let w = 1;
    for (let k = BASE; ; k += BASE) {
      if (at >= input.length) return { ok: false, reason: 'The input ends in the middle of a number.' };
      const c = input.codePointAt(at)!;
      const digit = digitValue(c);
      if (digit >= BASE) return { ok: false, reason: `"${String.fromCodePoint(c)}" is not a Punycode digit.` };
      at += c > 0xffff ? 2 : 1;
      if (digit > Math.floor((MAX_INT - i) / w)) return { ok: false, reason: 'The input is too large.' };
      i += digit * w;
      const t = threshold(k, bias);
      if (digit < t) break;
      if (w > Math.floor(MAX_INT / (BASE - t))) return { ok: false, reason: 'The input is too large.' };
      w *= BASE - t;
    }
    const length = output.length + 1;
    bias = adapt(i - old, length, old === 0);
    if (Math.floor(i / length) > MAX_INT - n) return { ok: false, reason: 'The input is too large.' };
    n += Math.floor(i / length);
    i %= length;
    if (n > 0x10ffff || (n >= 0xd800 && n <= 0xdfff)) {
      return { ok: false, reason: 'The input decodes to an invalid code point.' };
    }
    output.splice(i, 0, n);
    i++;
  }
  return { ok: true, text: String.fromCodePoint(...output) };
}
