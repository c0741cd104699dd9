// The Config Converter's formats, in picker order, with their labels and placeholders.
export type FormatId = 'json' | 'yaml' | 'toml' | 'env' | 'properties' | 'toon';

export const FORMATS: readonly { id: FormatId; label: string }[] = [
  { id: 'json', label: 'JSON' },
  { id: 'yaml', label: 'YAML' },
  { id: 'toml', label: 'TOML' },
  { id: 'env', label: '.env' },
  { id: 'properties', label: '.properties' },
  { id: 'toon', label: 'TOON' },
];

export const FORMAT_LABEL: Record<FormatId, string> = Object.fromEntries(FORMATS.map((f) => [f.id, f.label])) as Record<
  FormatId,
  string
>;

export const isFormatId = (text: string): text is FormatId => text in FORMAT_LABEL;

export const PLACEHOLDERS: Record<FormatId, string> = {
  yaml: 'name: Brambix\ntags:\n  - offline\n  - desktop',
  json: '{"name":"Brambix","tags":["offline","desktop"]}',
  toml: '[package]\nname = "brambix"\nversion = "2.1.0"',
  env: '# .env\nPORT=3000\nDATABASE_URL="postgres://localhost:5432/brambix"',
  properties: 'server.port=8080\nspring.application.name=brambix',
  toon: 'name: Brambix\ntools[2]{id,offline}:\n  json-viewer,true\n  yaml-json,true',
};

export type Indent = 2 | 4;
export type EnvSeparator = '__' | '_';
export type ToonDelimiter = ',' | '\t' | '|';

export const TOON_DELIMITERS: readonly { value: ToonDelimiter; label: string }[] = [
  { value: ',', label: 'Comma' },
  { value: '\t', label: 'Tab' },
  { value: '|', label: 'Pipe' },
];

/** Picking a source equal to the target swaps the two; the same for picking a target. */
export function pickFormats(
  current: { source: FormatId; target: FormatId },
  side: 'source' | 'target',
  picked: FormatId,
): { source: FormatId; target: FormatId } {
  if (side === 'source') return picked === current.target ? { source: picked, target: current.source } : { ...current, source: picked };
  return picked === current.source ? { source: current.target, target: picked } : { ...current, target: picked };
}

/** After a paste was detected as `detected`: it becomes the source, and a clashing target moves aside. */
export function formatsAfterDetection(detected: FormatId, target: FormatId): { source: FormatId; target: FormatId } {
  if (detected !== target) return { source: detected, target };
  return { source: detected, target: detected === 'json' ? 'yaml' : 'json' };
}
