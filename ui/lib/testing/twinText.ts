// A text of a twin table (`*.twin.json`, run by vitest and by the core's tests): a
// JSON string, or an array of UTF-16 code units where the text is not well-formed
// (a lone surrogate), which the core's JSON reader refuses as a string.
export const twinText = (value: string | number[]): string =>
  typeof value === 'string' ? value : String.fromCharCode(...value);
