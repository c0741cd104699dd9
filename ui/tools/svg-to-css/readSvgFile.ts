import { formatByteSize } from '../../lib/byteSize';

export const MAX_SVG_BYTES = 5 * 1024 * 1024;
export const READ_FAILED = 'Could not read the file.';

export async function readSvgFile(file: Blob): Promise<{ ok: true; text: string } | { ok: false; message: string }> {
  if (file.size > MAX_SVG_BYTES) return { ok: false, message: `The file is ${formatByteSize(file.size)}. Open an SVG of 5 MB or less.` };
  try {
    return { ok: true, text: await file.text() };
  } catch (error) {
    console.error('Failed to read the SVG file:', error);
    return { ok: false, message: READ_FAILED };
  }
}
