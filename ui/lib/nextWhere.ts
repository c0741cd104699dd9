// A scan that answers "where next?" for rising offsets in linear time overall: the
// answer for an offset is remembered for every later offset up to it. Scanners use it
// where a pattern would read the same stretch again from each candidate start.

/** The first offset at or after `at` where `found` holds (or the text's end); ask with rising `at`. */
export function nextWhere(text: string, found: (at: number) => boolean): (at: number) => number {
  let known = -1;
  let next = -1;
  return (at: number) => {
    if (at > known && at <= next) return next;
    known = at - 1;
    next = at;
    while (next < text.length && !found(next)) next += 1;
    return next;
  };
}
