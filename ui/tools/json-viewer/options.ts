// The output modes and indentation choices, in toolbar order.

export type OutputMode = 'format' | 'minify' | 'sort' | 'yaml' | 'xml' | 'query';

export const TOOLBAR_MODES: readonly { mode: OutputMode; label: string }[] = [
  { mode: 'format', label: 'Format' },
  { mode: 'minify', label: 'Minify' },
  { mode: 'sort', label: 'Sort keys' },
  { mode: 'yaml', label: 'YAML' },
  { mode: 'xml', label: 'XML' },
];

export type OutputKind = 'json' | 'yaml' | 'xml';

export function outputKind(mode: OutputMode): OutputKind {
  return mode === 'yaml' || mode === 'xml' ? mode : 'json';
}

export type Indentation = '2' | '4' | 'tab';

export const INDENTATIONS: readonly { value: Indentation; label: string; text: string }[] = [
  { value: '2', label: '2 spaces', text: '  ' },
  { value: '4', label: '4 spaces', text: '    ' },
  { value: 'tab', label: 'Tab', text: '\t' },
];

export function indentText(indentation: Indentation): string {
  return INDENTATIONS.find((choice) => choice.value === indentation)?.text ?? '  ';
}

/** Inputs longer than this are read 300 ms after the last change, and get no completions. */
export const LARGE_INPUT = 200_000;
export const LARGE_INPUT_DELAY_MS = 300;
export const COMPLETION_LIMIT = 100;
