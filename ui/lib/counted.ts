// Counts in running text: "1 line", "2,048 lines" (the locale's digit grouping).
export function counted(count: number, word: string): string {
  return count === 1 ? `1 ${word}` : `${count.toLocaleString()} ${word}s`;
}
