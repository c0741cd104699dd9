// "1 key", "2 keys", "1,234 keys": a count with its noun, in the locale's digit grouping.
export function countedWord(count: number, singular: string, plural = `${singular}s`): string {
  return count === 1 ? `1 ${singular}` : `${count.toLocaleString()} ${plural}`;
}
