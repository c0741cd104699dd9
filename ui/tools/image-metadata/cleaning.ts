// A cleaning run: each image's output for the current settings, in list order,
// reusing outputs already made. With "Preserve original quality" the output is the
// engine's clean copy from the analysis; without it the image is re-encoded from
// its pixels. A failure stops the run and keeps the outputs made so far.
import type { Core } from '../../lib/core/loadCore';
import { FORMAT_MIME as ENCODED_MIME, reencodeImage, type ImageFormat, type PixelEncoder } from '../../lib/image';
import { meaningfulFindings } from '../../lib/metadata';
import type { ImageAnalysis } from './analysis';
import { imageMetadataCore } from './imageMetadataCore';
import { FORMAT_MIME, FORMAT_NAMES, outputTitle, REENCODE_FAILED } from './texts';

export interface OpenedImage {
  id: string;
  name: string;
  size: number;
  file: Blob;
  bytes: Uint8Array;
  preview: string;
}

export interface ImageOutput {
  bytes: Uint8Array;
  name: string;
  mime: string;
  formatLabel: string;
  remaining: string[];
}

export interface CleanSettings {
  preserve: boolean;
  format: ImageFormat;
  quality: number;
}

export interface CleanRun {
  images: readonly OpenedImage[];
  analyses: ReadonlyMap<string, ImageAnalysis>;
  settings: CleanSettings;
  outputs: Map<string, ImageOutput>;
  onProgress: (done: number) => void;
  /** The view's encoder, for images written anew from their pixels. */
  encoder: PixelEncoder;
}

const labelsOf = (findings: Parameters<typeof meaningfulFindings>[0]) =>
  meaningfulFindings(findings).map((finding) => finding.label);

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function reencoded(core: Core, image: OpenedImage, settings: CleanSettings, encoder: PixelEncoder): Promise<ImageOutput> {
  let bytes: Uint8Array;
  try {
    bytes = await reencodeImage(image.file, settings.format, settings.quality, encoder);
  } catch (error) {
    throw new Error(`${image.name}: ${error instanceof Error && error.message ? error.message : REENCODE_FAILED}`, {
      cause: error,
    });
  }
  // The new file came from our own encoder: reading it back on the page is safe.
  const engine = imageMetadataCore(core);
  let remaining: string[];
  if (settings.format === 'avif') {
    remaining = engine.sniff(bytes);
  } else {
    const inspected = engine.inspect(bytes, { keepColorProfile: true, keepOrientation: true });
    remaining = inspected.ok ? labelsOf(inspected.value.findings) : [];
  }
  return {
    bytes,
    name: engine.fileName(image.name, settings.format),
    mime: ENCODED_MIME[settings.format],
    formatLabel: outputTitle(settings.format),
    remaining,
  };
}

async function preserved(core: Core, image: OpenedImage, analysis: ImageAnalysis | undefined): Promise<ImageOutput> {
  if (!analysis) throw new Error(`${image.name}: ${REENCODE_FAILED}`);
  if (!analysis.ok) throw new Error(`${image.name}: ${analysis.message}`);
  const engine = imageMetadataCore(core);
  const format = analysis.before.format;
  return {
    bytes: analysis.clean,
    name: engine.fileName(image.name, format),
    mime: FORMAT_MIME[format],
    formatLabel: FORMAT_NAMES[format],
    remaining: labelsOf(analysis.after.findings),
  };
}

/** Fills `run.outputs`; throws the message that stopped the run. */
export async function cleanImages(core: Core, run: CleanRun): Promise<void> {
  let done = 0;
  for (const image of run.images) {
    if (!run.outputs.has(image.id)) {
      const output = run.settings.preserve
        ? await preserved(core, image, run.analyses.get(image.id))
        : await reencoded(core, image, run.settings, run.encoder);
      run.outputs.set(image.id, output);
    }
    done += 1;
    run.onProgress(done);
    await nextTurn();
  }
}
