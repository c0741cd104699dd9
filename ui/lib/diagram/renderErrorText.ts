// The library's error as the notice shows it: the lines up to an "Expecting …" line
// (the parser's position and the text around it), else the first three lines.
export const RENDER_FAILED = 'The diagram could not be rendered.';

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === 'string') return error;
  if (error && typeof error === 'object' && 'message' in error) return String((error as { message: unknown }).message);
  return '';
}

export function renderErrorText(error: unknown): string {
  const lines = messageOf(error)
    .split(/\r?\n/)
    .filter((line) => line.trim() !== '');
  const expecting = lines.findIndex((line, index) => index > 0 && line.startsWith('Expecting '));
  const shown = expecting > 0 ? lines.slice(0, expecting) : lines.slice(0, 3);
  return shown.join('\n') || RENDER_FAILED;
}
