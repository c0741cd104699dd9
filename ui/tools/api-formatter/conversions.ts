// The four conversions, with the engine's own JSON and form-decoding rules.
export type Mode = 'format' | 'minify' | 'url' | 'query';

export type Conversion = { ok: true; output: string } | { ok: false; message: string };

interface ModeTexts {
  label: string;
  button: string;
  placeholder: string;
  blank: string;
  invalid: string;
}

const JSON_PLACEHOLDER = '{"name":"John","age":30,"city":"New York"}';

export const MODES: Record<Mode, ModeTexts> = {
  format: {
    label: 'Format JSON',
    button: 'Format JSON',
    placeholder: JSON_PLACEHOLDER,
    blank: 'Please enter JSON to format',
    invalid: 'Invalid JSON',
  },
  minify: {
    label: 'Minify JSON',
    button: 'Minify JSON',
    placeholder: JSON_PLACEHOLDER,
    blank: 'Please enter JSON to minify',
    invalid: 'Invalid JSON',
  },
  url: {
    label: 'URL Encoded',
    button: 'Parse URL Encoded',
    placeholder: 'name=John&age=30&city=New+York',
    blank: 'Please enter URL-encoded data',
    invalid: 'Invalid URL-encoded data',
  },
  query: {
    label: 'Query String',
    button: 'Parse Query String',
    placeholder: '?name=John&age=30&city=New+York',
    blank: 'Please enter a query string',
    invalid: 'Invalid query string',
  },
};

/**
 * Form data as a JSON object of name → value: "+" is a space, bad escapes stay as
 * written, invalid UTF-8 becomes U+FFFD (the engine's URLSearchParams, which also
 * drops one leading "?"); a repeated name keeps its last value at its first place.
 */
export function formToJson(text: string): string {
  // No prototype, so a name such as "__proto__" is a member like any other.
  const members: Record<string, string> = Object.create(null);
  for (const [name, value] of new URLSearchParams(text)) members[name] = value;
  return JSON.stringify(members, null, 2);
}

export function convert(mode: Mode, input: string): Conversion {
  const texts = MODES[mode];
  if (input.trim() === '') return { ok: false, message: texts.blank };
  try {
    switch (mode) {
      case 'format':
        return { ok: true, output: JSON.stringify(JSON.parse(input), null, 2) };
      case 'minify':
        return { ok: true, output: JSON.stringify(JSON.parse(input)) };
      case 'url':
        return { ok: true, output: formToJson(input) };
      case 'query':
        return { ok: true, output: formToJson(input.startsWith('?') ? input.slice(1) : input) };
    }
  } catch (error) {
    console.error(`Failed to convert the input (${texts.label})`, error);
    return { ok: false, message: texts.invalid };
  }
}
