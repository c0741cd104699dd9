// The Video Metadata Cleaner's typed calls into the core
// (core/tools/video-metadata/bindings.cpp). The file is read through a callback
// that answers the bytes at an offset; the reply carries the inspection and the
// patches' bytes in one block.
import { defineFacade, inputError } from '../../lib/core/facade';
import type { Finding } from '../../lib/metadata';
import type { ByteChange } from '../../widgets';

export type VideoFormat = 'mp4' | 'mov' | 'm4v' | '3gp' | 'mkv' | 'webm';

export interface VideoOptions {
  clearDates: boolean;
  removeMetadataTracks: boolean;
  keepFonts: boolean;
}

export interface VideoInspection {
  format: VideoFormat;
  size: number;
  findings: Finding[];
  warnings: string[];
  hasAi: boolean;
  hasLocation: boolean;
  patches: ByteChange[];
}

export type ReadAt = (offset: number, length: number) => Uint8Array | null;

export type VideoAnswer = { ok: true; value: VideoInspection } | { ok: false; message: string };

const flag = (on: boolean) => (on ? 1 : 0);

interface InspectionJson extends Omit<VideoInspection, 'patches'> {
  patches: [number, number][];
}

export const videoMetadataCore = defineFacade(
  'Video Metadata Cleaner',
  ['videoMetadataInspect', 'videoMetadataOutputName'],
  (core) => ({
    inspect(size: number, options: VideoOptions, read: ReadAt): VideoAnswer {
      const result = core.call(
        'videoMetadataInspect',
        size,
        flag(options.clearDates),
        flag(options.removeMetadataTracks),
        flag(options.keepFonts),
        read,
      );
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      const block = result.value as Uint8Array;
      const length = new DataView(block.buffer, block.byteOffset, 4).getUint32(0, true);
      const json = JSON.parse(new TextDecoder().decode(block.subarray(4, 4 + length))) as InspectionJson;
      let at = 4 + length;
      const patches = json.patches.map(([offset, bytes]) => {
        const change = { offset, bytes: block.slice(at, at + bytes) };
        at += bytes;
        return change;
      });
      return { ok: true, value: { ...json, patches } };
    },
    outputName(name: string, format: string): string {
      const result = core.callText('videoMetadataOutputName', name, format);
      return result.ok ? result.value : name;
    },
  }),
);
