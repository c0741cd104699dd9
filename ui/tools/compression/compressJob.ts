// Compressing text through the engine's streams and writing the bytes as Base64 or hex.
import { encodeBase64, toHex } from '../../lib/base64';
import type { CoreTask } from '../../lib/core/useCoreTask';
import type { StreamFormat } from './compressionCore';
import { deflate } from './streams';

export type OutputEncoding = 'base64' | 'hex';

export interface CompressJob {
  text: string;
  format: StreamFormat;
  encoding: OutputEncoding;
}

export interface Compressed {
  bytes: Uint8Array;
  encoded: string;
  originalSize: number;
}

export const EXTENSIONS: Record<StreamFormat, string> = { gzip: 'gz', deflate: 'zz', 'deflate-raw': 'deflate' };

export async function runCompress(job: CompressJob): Promise<Compressed> {
  const original = new TextEncoder().encode(job.text);
  const bytes = await deflate(original, job.format);
  const encoded = job.encoding === 'hex' ? await toHex(bytes) : await encodeBase64(bytes);
  return { bytes, encoded, originalSize: original.length };
}

export const COMPRESS_TASK: CoreTask<CompressJob, Compressed> = { onPage: (job) => runCompress(job) };
