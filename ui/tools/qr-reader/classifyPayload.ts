// What a decoded QR text holds: a web link, Wi-Fi settings, e-mail, phone, SMS or plain text.

export type PayloadKind = 'url' | 'wifi' | 'email' | 'phone' | 'sms' | 'text';

export interface Payload {
  kind: PayloadKind;
  label: string;
  fields: [label: string, value: string][];
  link?: string;
}

const LABELS: Record<PayloadKind, string> = {
  url: 'URL',
  wifi: 'Wi-Fi network',
  email: 'Email',
  phone: 'Phone number',
  sms: 'SMS',
  text: 'Plain text',
};

const SECURITY: Record<string, string> = { WPA: 'WPA/WPA2', WPA2: 'WPA2', WPA3: 'WPA3', SAE: 'WPA3', WEP: 'WEP', NOPASS: 'None', '': 'None' };

/** Percent-decoded, or the raw text when it does not decode. */
function decoded(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/** key:value pairs separated by ";", a backslash escaping the next character. */
function wifiPairs(rest: string): Map<string, string> {
  const pairs = new Map<string, string>();
  let key = '';
  let value = '';
  let inValue = false;
  const finish = () => {
    if (inValue || key !== '') pairs.set(key.toUpperCase(), value);
    key = '';
    value = '';
    inValue = false;
  };
  for (let i = 0; i < rest.length; i++) {
    let char = rest[i];
    if (char === '\\' && i + 1 < rest.length) {
      char = rest[++i];
      if (inValue) value += char;
      else key += char;
      continue;
    }
    if (char === ';') finish();
    else if (char === ':' && !inValue) inValue = true;
    else if (inValue) value += char;
    else key += char;
  }
  finish();
  return pairs;
}

function wifi(text: string): Payload | null {
  if (!/^wifi:/i.test(text)) return null;
  const pairs = wifiPairs(text.slice(5));
  const ssid = pairs.get('S');
  if (ssid === undefined) return null;
  const type = (pairs.get('T') ?? '').toUpperCase();
  const fields: Payload['fields'] = [
    ['Network name', ssid],
    ['Security', SECURITY[type] ?? pairs.get('T') ?? ''],
  ];
  const password = pairs.get('P');
  if (password !== undefined && type !== 'NOPASS') fields.push(['Password', password]);
  if ((pairs.get('H') ?? '').toLowerCase() === 'true') fields.push(['Hidden network', 'Yes']);
  return { kind: 'wifi', label: LABELS.wifi, fields };
}

function email(text: string): Payload | null {
  const match = /^mailto:([^?]*)(?:\?([\s\S]*))?$/i.exec(text);
  if (!match) return null;
  const fields: Payload['fields'] = [['To', decoded(match[1])]];
  const query = new URLSearchParams(match[2] ?? '');
  const lower = new Map<string, string>();
  for (const [name, value] of query) if (!lower.has(name.toLowerCase())) lower.set(name.toLowerCase(), value);
  for (const [name, label] of [
    ['cc', 'Cc'],
    ['bcc', 'Bcc'],
    ['subject', 'Subject'],
    ['body', 'Body'],
  ] as const) {
    const value = lower.get(name);
    if (value) fields.push([label, value]);
  }
  return { kind: 'email', label: LABELS.email, fields, link: text };
}

function phone(text: string): Payload | null {
  const match = /^tel:([\s\S]+)$/i.exec(text);
  return match ? { kind: 'phone', label: LABELS.phone, fields: [['Number', decoded(match[1])]] } : null;
}

function sms(text: string): Payload | null {
  const match = /^sms(?:to)?:([^:?]*)(?:[:?](?:body=)?([\s\S]*))?$/i.exec(text);
  if (!match) return null;
  const fields: Payload['fields'] = [['Number', match[1]]];
  if (match[2]) fields.push(['Message', decoded(match[2])]);
  return { kind: 'sms', label: LABELS.sms, fields };
}

function url(text: string): Payload | null {
  if (!/^https?:\/\/\S+$/i.test(text)) return null;
  try {
    const parsed = new URL(text);
    return { kind: 'url', label: LABELS.url, fields: [['Host', parsed.host]], link: parsed.href };
  } catch {
    return null;
  }
}

export function classifyPayload(raw: string): Payload {
  const text = raw.trim();
  return wifi(text) ?? email(text) ?? phone(text) ?? sms(text) ?? url(text) ?? { kind: 'text', label: LABELS.text, fields: [] };
}

/** Only web addresses are opened from a scanned code. */
export const isWebLink = (link: string) => /^https?:/i.test(link);
