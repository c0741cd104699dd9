// The Image Metadata Cleaner's typed calls into the core
// (core/tools/image-metadata/bindings.cpp). Compressed PNG texts are inflated by a
// callback into fflate, capped at the size the core asks for.
import { defineFacade, inputError } from '../../lib/core/facade';
import { cappedInflate, type Finding } from '../../lib/metadata';

export type ImageFormatId = 'jpeg' | 'png' | 'webp';

export interface ImageInspection {
  format: ImageFormatId;
  size: number;
  findings: Finding[];
  orientation: number | null;
  hasAi: boolean;
  hasLocation: boolean;
}

export interface CleanOptions {
  keepColorProfile: boolean;
  keepOrientation: boolean;
}

export type Answer<T> = { ok: true; value: T } | { ok: false; message: string };

const flag = (on: boolean) => (on ? 1 : 0);

export const imageMetadataCore = defineFacade(
  'Image Metadata Cleaner',
  ['imageMetadataInspect', 'imageMetadataClean', 'imageMetadataFileName', 'imageMetadataDetect', 'imageMetadataSniff'],
  (core) => ({
    inspect(bytes: Uint8Array, options: CleanOptions): Answer<ImageInspection> {
      const result = core.callText(
        'imageMetadataInspect',
        bytes,
        flag(options.keepColorProfile),
        flag(options.keepOrientation),
        cappedInflate,
      );
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, value: JSON.parse(result.value) as ImageInspection };
    },
    /** The clean file's bytes (a copy the caller owns). */
    clean(bytes: Uint8Array, options: CleanOptions): Answer<Uint8Array> {
      const result = core.call(
        'imageMetadataClean',
        bytes,
        flag(options.keepColorProfile),
        flag(options.keepOrientation),
        cappedInflate,
      );
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, value: result.value as Uint8Array };
    },
    fileName(name: string, format: string): string {
      const result = core.callText('imageMetadataFileName', name, format);
      return result.ok ? result.value : name;
    },
    /** "jpeg", "png", "webp", "gif", "avif", "heic" or "unknown", from the first bytes. */
    detect(head: Uint8Array): string {
      const result = core.callText('imageMetadataDetect', head);
      return result.ok ? result.value : 'unknown';
    },
    /** "EXIF", "XMP", "C2PA" traces in a file of a format the engine does not read. */
    sniff(bytes: Uint8Array): string[] {
      const result = core.callText('imageMetadataSniff', bytes);
      return result.ok ? (JSON.parse(result.value) as string[]) : [];
    },
  }),
);
