// The inflater the core's PNG reader calls back into (zTXt, iTXt, iCCP): fflate's
// streaming zlib reader, stopped as soon as the output passes the core's limit,
// so a small hostile chunk cannot fill the memory.
import { Unzlib } from 'fflate';

/** The inflated bytes, or null when the data is damaged, cut off or inflates past `limit`. */
export function cappedInflate(data: Uint8Array, limit: number): Uint8Array | null {
  const pieces: Uint8Array[] = [];
  let total = 0;
  let ended = false;
  let over = false;
  const reader = new Unzlib((piece, final) => {
    total += piece.length;
    if (total > limit) {
      over = true;
      throw new Error('Inflated past the limit');
    }
    pieces.push(piece);
    if (final) ended = true;
  });
  try {
    // The core's view of its memory is copied: the reader may keep a reference.
    reader.push(data.slice(), true);
  } catch {
    return null;
  }
  if (over || !ended) return null;
  const out = new Uint8Array(total);
  let at = 0;
  for (const piece of pieces) {
    out.set(piece, at);
    at += piece.length;
  }
  return out;
}
