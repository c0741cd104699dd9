// Line-based readings of configuration text: TOON array headers, the start of a YAML
// mapping, TOML tables with assignments, and dotenv files. Every pattern is tried on
// one line at a time, anchored, so a long text costs one pass.

const TOON_HEADER =
  /^(?:- )?(?:"(?:[^"\\]|\\.)*"|[A-Za-z0-9_.]+)?\[(\d+)(:?[\t|]:?)?\](\{[^}]*\})?:(.*)$/;
const YAML_FIRST_LINE = /^[^:#\s][^:#\r\n]*: ?/;
const YAML_KEY_LINE = /^[ \t]*[^:#\s][^:#\r\n]*:/;
const TOML_TABLE = /^(?:\[[\w." -]+\]|\[\[[\w." -]+\]\])[ \t]*$/;
const TOML_ASSIGNMENT = /^[\w."-]+[ \t]*=[ \t]*\S/;
const DOTENV_LINE = /^(?:export\s+)?[A-Z_][A-Z0-9_]*=/;

export function linesOf(text: string): string[] {
  return text.split(/\r\n|\r|\n/);
}

function isToonHeader(line: string): boolean {
  const header = TOON_HEADER.exec(line.trim());
  if (!header) return false;
  const [, count, mark = '', fields, rest] = header;
  if (fields !== undefined || rest.trim() === '') return true;
  const delimiter = mark.includes('|') ? '|' : mark.includes('\t') ? '\t' : ',';
  return rest.trim().split(delimiter).length === Number(count);
}

export function isToon(lines: readonly string[]): boolean {
  return lines.some(isToonHeader);
}

/** A "key: value" line followed only by lines that start with a key and ":". */
export function looksLikeYaml(lines: readonly string[]): boolean {
  return lines.length > 1 && YAML_FIRST_LINE.test(lines[0]) && lines.slice(1).every((line) => YAML_KEY_LINE.test(line));
}

export function looksLikeToml(lines: readonly string[]): boolean {
  return lines.some((line) => TOML_TABLE.test(line)) && lines.some((line) => TOML_ASSIGNMENT.test(line));
}

export function looksLikeDotenv(lines: readonly string[]): boolean {
  const kept = lines.map((line) => line.trim()).filter((line) => line !== '' && !line.startsWith('#'));
  return kept.length >= 2 && kept.every((line) => DOTENV_LINE.test(line));
}
