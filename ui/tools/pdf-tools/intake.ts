// Turning an added file into a source: a PDF by its signature whatever its name,
// PNG and JPEG as they are (a sideways JPEG turned upright), other images as PNG.
import { hasPdfSignature, readPdfFacts } from './pdfStructure';
import type { NewSource } from './pageModel';
import type { PdfToolsCore } from './pdfToolsCore';

export const MAX_FILE_BYTES = 200 * 1024 * 1024;
export const CANNOT_DRAW = 'This system cannot draw the image.';
export const NOT_CONVERTED = 'The image could not be converted.';
const REENCODE_QUALITY = 0.92;

export const tooLarge = (name: string) => `${name} is larger than 200 MB.`;
export const notPdfOrImage = (name: string) => `${name} is not a PDF or an image.`;
export const notAnImage = (name: string) => `${name} could not be read as an image.`;
export const notRead = (name: string) => `${name} could not be read.`;

const isPng = (bytes: Uint8Array) => bytes.length > 8 && bytes[0] === 137 && bytes[1] === 80 && bytes[2] === 78 && bytes[3] === 71;
const isJpeg = (bytes: Uint8Array) => bytes.length >= 3 && bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;

/** A failure whose message is the tool's own sentence, not the library's. */
class IntakeError extends Error {}

async function decode(bytes: Uint8Array, type: string, name: string): Promise<ImageBitmap> {
  try {
    // from-image: the decoded pixels are turned as the file's orientation says.
    return await createImageBitmap(new Blob([bytes as BlobPart], { type }), { imageOrientation: 'from-image' });
  } catch {
    throw new IntakeError(notAnImage(name));
  }
}

async function encode(image: ImageBitmap, type: 'image/png' | 'image/jpeg'): Promise<Uint8Array> {
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext('2d');
  if (!context) throw new IntakeError(CANNOT_DRAW);
  context.drawImage(image, 0, 0);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, type, REENCODE_QUALITY));
  canvas.width = canvas.height = 0;
  if (!blob) throw new IntakeError(NOT_CONVERTED);
  return new Uint8Array(await blob.arrayBuffer());
}

async function imageSource(name: string, bytes: Uint8Array, mime: 'image/png' | 'image/jpeg', turn: boolean): Promise<NewSource> {
  const image = await decode(bytes, mime, name);
  try {
    const stored = turn ? await encode(image, 'image/jpeg') : bytes;
    return { name, kind: 'image', bytes: stored, mime, pageCount: 1, width: image.width, height: image.height, baseRotations: [0] };
  } finally {
    image.close();
  }
}

async function readSourceOrThrow(file: File, core: PdfToolsCore): Promise<NewSource> {
  if (file.size > MAX_FILE_BYTES) throw new IntakeError(tooLarge(file.name));
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (hasPdfSignature(bytes)) {
    // openPdf's failures are the tool's own sentences.
    const facts = await readPdfFacts(bytes).catch((error: Error) => {
      throw new IntakeError(error.message);
    });
    return {
      name: file.name,
      kind: 'pdf',
      bytes,
      mime: 'application/pdf',
      pageCount: facts.pageCount,
      width: facts.width,
      height: facts.height,
      baseRotations: facts.rotations.map((angle) => core.rotation(angle)),
    };
  }
  if (isPng(bytes)) return imageSource(file.name, bytes, 'image/png', false);
  if (isJpeg(bytes)) return imageSource(file.name, bytes, 'image/jpeg', core.orientation(bytes) !== 1);
  if (!file.type.startsWith('image/')) throw new IntakeError(notPdfOrImage(file.name));
  const image = await decode(bytes, file.type, file.name);
  try {
    const png = await encode(image, 'image/png');
    return { name: file.name, kind: 'image', bytes: png, mime: 'image/png', pageCount: 1, width: image.width, height: image.height, baseRotations: [0] };
  } finally {
    image.close();
  }
}

/** The source the file gives; throws an Error with the message to show. */
export async function readSource(file: File, core: PdfToolsCore): Promise<NewSource> {
  try {
    return await readSourceOrThrow(file, core);
  } catch (error) {
    if (error instanceof IntakeError) throw error;
    console.error(`Failed to read ${file.name}`, error);
    throw new Error(notRead(file.name), { cause: error });
  }
}
