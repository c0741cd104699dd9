// The Image Metadata Cleaner's own words and the small rules that make them.
import { countedWord } from '../../lib/countedWord';
import { formatByteSize } from '../../lib/byteSize';
import type { ImageFormat } from '../../lib/image';
import type { ImageFormatId } from './imageMetadataCore';

export const ACCEPTED_TYPES = 'image/jpeg,image/png,image/webp';

export const FORMAT_NAMES: Record<ImageFormatId, string> = { jpeg: 'JPEG', png: 'PNG', webp: 'WebP' };
export const FORMAT_MIME: Record<ImageFormatId, string> = { jpeg: 'image/jpeg', png: 'image/png', webp: 'image/webp' };

export interface OutputFormatChoice {
  value: ImageFormat;
  title: string;
  caption: string;
}

export const OUTPUT_FORMATS: readonly OutputFormatChoice[] = [
  { value: 'jpeg', title: 'JPG', caption: 'Most compatible' },
  { value: 'png', title: 'PNG', caption: 'Lossless, keeps transparency' },
  { value: 'webp', title: 'WebP', caption: 'Smaller files' },
  { value: 'avif', title: 'AVIF', caption: 'Smallest, newer format' },
];

export const outputTitle = (format: ImageFormat) =>
  OUTPUT_FORMATS.find((choice) => choice.value === format)?.title ?? format;

export const PRESERVE_HELP_ON = 'Remove metadata only. Keeps the exact pixels and format with no recompression.';
export const PRESERVE_HELP_OFF =
  'Re-encoding writes new upright pixels with no metadata. The file no longer matches the original byte for byte, so exact-hash lookups fail. It does not reliably defeat reverse image search or remove pixel watermarks such as SynthID.';
export const CLOSING_NOTE =
  'Cleaning does not change how the image looks. It does not remove invisible watermarks in the pixels, such as Google SynthID or Meta Stable Signature. Platforms can have their own AI-disclosure rules.';

export const SUPPORTED_ONLY = 'Only JPEG, PNG and WebP images are supported. Skipped: ';
export const DROP_IMAGES = 'Drop JPEG, PNG or WebP image files.';
export const CLEAN_FAILED = 'Could not clean the images.';
export const REENCODE_FAILED = 'Could not re-encode this image.';
export const SAVE_ONE_FAILED = 'Could not save the clean copy. Try again.';
export const SAVE_ZIP_FAILED = 'Could not save the ZIP file. Try again.';
export const ZIP_NAME = 'clean-images.zip';

export const plural = (count: number, word: string) => countedWord(count, word);

export const readFailed = (name: string | null) => `Could not read ${name ?? 'the pasted image'}. Open it again.`;

export const cleanButtonText = (count: number) => `Clean ${countedWord(count, 'image')}`;
export const cleaningText = (done: number, total: number) => `Cleaning ${Math.min(done + 1, total).toLocaleString()} of ${total.toLocaleString()}`;

export const savedOne = (name: string) => `Saved ${name}.`;
export const savedZip = (count: number) => `Saved ${plural(count, 'clean image')} as a ZIP file.`;

export function removedSummary(removed: number, savedBytes: number): string {
  if (removed === 0) return 'No removable metadata';
  return `Removed ${plural(removed, 'item')} · ${formatByteSize(Math.max(0, savedBytes))} smaller`;
}

export const reencodeSummary = (format: ImageFormat) =>
  `Re-encoding writes a new ${outputTitle(format)} file without any of these items.`;

export const orientationWarning = (orientation: number) =>
  `This image has EXIF orientation ${orientation}. The clean copy may show rotated. Turn on Keep orientation to keep it.`;

export function outputLine(formatLabel: string, inputSize: number, outputSize: number, remaining: readonly string[]) {
  const left = remaining.length > 0 ? `Still has ${remaining.join(', ')}` : 'No metadata left';
  return `${formatLabel} · ${formatByteSize(inputSize)} → ${formatByteSize(outputSize)} · ${left}`;
}

export function statusText(count: number, withAi: number, withLocation: number): string {
  if (count === 0) return 'Ready';
  return `${plural(count, 'image')} · ${withAi} with AI metadata · ${withLocation} with location`;
}
