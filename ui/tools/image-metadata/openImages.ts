// Opening files: read each one, keep the JPEG, PNG and WebP images and name the
// rest as skipped. The format comes from the bytes, not the file's name or type.
import type { Core } from '../../lib/core/loadCore';
import type { OpenedImage } from './cleaning';
import { imageMetadataCore } from './imageMetadataCore';
import { readFailed } from './texts';

const SUPPORTED = new Set(['jpeg', 'png', 'webp']);
const PASTED_EXTENSION: Record<string, string> = { jpeg: 'jpg', png: 'png', webp: 'webp' };

let counter = 0;

export interface Opened {
  images: OpenedImage[];
  skipped: string[];
  /** The read failure of the first file that could not be read. */
  failure: string | null;
}

export async function openImages(core: Core, files: readonly File[], pasted: boolean): Promise<Opened> {
  const engine = imageMetadataCore(core);
  const opened: Opened = { images: [], skipped: [], failure: null };
  for (const file of files) {
    const name = pasted || !file.name ? null : file.name;
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      opened.failure ??= readFailed(name);
      continue;
    }
    const format = engine.detect(bytes.subarray(0, 16));
    if (!SUPPORTED.has(format)) {
      opened.skipped.push(name ?? 'Pasted file');
      continue;
    }
    counter += 1;
    opened.images.push({
      id: `img-${counter}`,
      name: name ?? `pasted-image.${PASTED_EXTENSION[format]}`,
      size: bytes.length,
      file,
      bytes,
      preview: URL.createObjectURL(file),
    });
  }
  return opened;
}

/** The image files a paste carries: its file items of an image type, else its image files. */
export function pastedImages(data: DataTransfer | null): File[] {
  if (!data) return [];
  const fromItems = Array.from(data.items ?? [])
    .filter((item) => item.kind === 'file' && item.type.startsWith('image/'))
    .map((item) => item.getAsFile())
    .filter((file): file is File => file !== null);
  if (fromItems.length > 0) return fromItems;
  return Array.from(data.files ?? []).filter((file) => file.type.startsWith('image/'));
}
