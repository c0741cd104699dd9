// The bytes of a saved CSV file: UTF-8, with the byte order mark in front when
// asked for, and never twice.
const BOM = '\uFEFF';

export function csvFileBytes(csv: string, withBom: boolean): Uint8Array {
  const text = withBom && !csv.startsWith(BOM) ? BOM + csv : csv;
  return new TextEncoder().encode(text);
}
