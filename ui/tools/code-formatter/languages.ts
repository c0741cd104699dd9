// The Code Formatter's choices, labels and placeholders.
import type { FormatIndent, FormatLanguage, FormatMode, SqlDialect } from '../../lib/format/formatTask';

export const LANGUAGES: readonly { value: FormatLanguage; label: string }[] = [
  { value: 'html', label: 'HTML' },
  { value: 'css', label: 'CSS' },
  { value: 'javascript', label: 'JavaScript' },
  { value: 'xml', label: 'XML' },
  { value: 'sql', label: 'SQL' },
];

export const MODES: readonly { value: FormatMode; label: string }[] = [
  { value: 'beautify', label: 'Beautify' },
  { value: 'minify', label: 'Minify' },
];

export const INDENTS: readonly { value: FormatIndent; label: string }[] = [
  { value: '2', label: '2 spaces' },
  { value: '4', label: '4 spaces' },
  { value: 'tab', label: 'Tab' },
];

export const DIALECTS: readonly { value: SqlDialect; label: string }[] = [
  { value: 'sql', label: 'Standard SQL' },
  { value: 'postgresql', label: 'PostgreSQL' },
  { value: 'mysql', label: 'MySQL' },
  { value: 'sqlite', label: 'SQLite' },
];

export const PLACEHOLDERS: Record<FormatLanguage, string> = {
  html: '<div><p>Hello</p><ul><li>One</li><li>Two</li></ul></div>',
  css: '.card{color:red;margin:0 auto}.card:hover{color:blue}',
  javascript: 'function add(a,b){return a+b}const total=add(1,2);',
  xml: '<?xml version="1.0"?><note><to>Ana</to><body>Hi</body></note>',
  sql: 'select id, name from users where active = 1 order by name',
};

export const languageLabel = (language: FormatLanguage) => LANGUAGES.find((entry) => entry.value === language)?.label ?? '';
