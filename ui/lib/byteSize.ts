// The byte-size text every tool shows: "1023 B", "1.50 KB", "10.0 KB", up to GB.
// The same rule lives in the core (core/lib/byte_size.cpp) for work done there;
// both are checked against one engine-written table.
const UNITS = ['KB', 'MB', 'GB'] as const;

export function formatByteSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < UNITS.length - 1) {
    value /= 1024;
    unit++;
  }
  return `${value.toFixed(value >= 10 ? 1 : 2)} ${UNITS[unit]}`;
}
