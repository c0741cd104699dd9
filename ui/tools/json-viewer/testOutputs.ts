// Outputs laid out as the core's jsonRender hands them over (text, padding, line
// starts, trailer), for stand-in cores in tests.

const encoder = new TextEncoder();

/** `text` with its line index, `offset` bytes (a multiple of four) into a larger buffer. */
export function indexedOutputBytes(text: string, offset = 0): Uint8Array {
  const bytes = encoder.encode(text);
  const starts = [0];
  let widest = 0;
  for (let i = 0; i <= bytes.length; i++) {
    if (i < bytes.length && bytes[i] !== 0x0a) continue;
    widest = Math.max(widest, i - starts[starts.length - 1]);
    if (i < bytes.length) starts.push(i + 1);
  }
  const startsAt = (bytes.length + 3) & ~3;
  const length = startsAt + (starts.length + 3) * 4;
  const buffer = new Uint8Array(offset + length + 8).fill(0x0a); // line feeds around it must not count
  const block = buffer.subarray(offset, offset + length);
  block.fill(0, bytes.length, startsAt);
  block.set(bytes);
  const words = new DataView(block.buffer, block.byteOffset + startsAt);
  [...starts, starts.length, widest, bytes.length].forEach((word, i) => words.setUint32(i * 4, word, true));
  return block;
}
