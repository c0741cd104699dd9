// Reading each side: JSON and its relatives through the core's lenient reader; any
// other text that does not start with "[" or "{" as one YAML document, handed to the
// core as JSON text with big integers as digits.
import { readYaml, yamlErrorText } from '../../lib/yaml/readYaml';
import { yamlValueToJson } from '../../lib/yaml/yamlJson';
import type { JsonDiffCore } from './jsonDiffCore';

export type Side = { ok: true; format: 'json' | 'yaml'; json: string } | { ok: false; error: string };

// The lenient reader's own message for a text it refuses (compared against a number, the first side fails first).
function jsonError(core: JsonDiffCore, text: string): string {
  const result = core.compare(text, '0', { byKey: false, matchKey: '', ignoreOrder: false, ignoreWhitespace: false });
  if (result.ok) {
    core.release(result.summary.handle);
    return '';
  }
  return result.message.replace(/^Original: /, '');
}

export function readSide(core: JsonDiffCore, text: string): Side {
  if (core.readsAsJson(text)) return { ok: true, format: 'json', json: text };
  if (/^\s*[[{]/.test(text)) return { ok: false, error: jsonError(core, text) };
  const yaml = readYaml(text, { bigInts: true });
  if (!yaml.ok) return { ok: false, error: yamlErrorText(yaml) };
  if (yaml.empty || typeof yaml.value === 'string') return { ok: false, error: jsonError(core, text) };
  return { ok: true, format: 'yaml', json: yamlValueToJson(yaml.value) };
}
