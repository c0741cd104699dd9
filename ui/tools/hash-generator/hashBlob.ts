import { bytesToHex } from '@noble/hashes/utils.js';
import { createDigest, createHmac, type DigestType, type HmacType, type IncrementalHash } from './algorithms';

export type HexResults = Partial<Record<string, string>>;

export interface BlobHashes {
  digests: HexResults;
  hmacs: HexResults;
}

export interface HashBlobJob {
  digests: readonly DigestType[];
  hmacs: readonly HmacType[];
  /** The HMAC key's bytes; may be empty. */
  key: Uint8Array;
}

export interface HashBlobOptions {
  /** Bytes read and hashed at a time. */
  sliceSize?: number;
  /** Told after each slice how many bytes are hashed so far. */
  onProgress?: (done: number) => void;
  /** Asked after each slice; true stops the work with a `HashCancelled`. */
  cancelled?: () => boolean;
}

export const SLICE_SIZE = 4 * 1024 * 1024;

/** The input could not be read (the file went away or became unreadable). */
export class BlobReadError extends Error {
  constructor(cause: unknown) {
    super(`Failed to read the input: ${cause instanceof Error ? cause.message : String(cause)}`, { cause });
    this.name = 'BlobReadError';
  }
}

export class HashCancelled extends Error {
  constructor() {
    super('The run was superseded');
    this.name = 'HashCancelled';
  }
}

// Blob.arrayBuffer is missing from older engines; FileReader does the same there.
function readBuffer(blob: Blob): Promise<ArrayBuffer> {
  if (typeof blob.arrayBuffer === 'function') return blob.arrayBuffer();
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as ArrayBuffer);
    reader.onerror = () => reject(reader.error ?? new Error('the read failed'));
    reader.readAsArrayBuffer(blob);
  });
}

async function readSlice(blob: Blob, start: number, end: number): Promise<Uint8Array> {
  try {
    return new Uint8Array(await readBuffer(blob.slice(start, end)));
  } catch (error) {
    throw new BlobReadError(error);
  }
}

/**
 * Hashes a blob a slice at a time, every digest and HMAC fed each slice in turn,
 * so the input is never held whole. The next slice is read while this one is hashed.
 */
export async function hashBlob(blob: Blob, job: HashBlobJob, options: HashBlobOptions = {}): Promise<BlobHashes> {
  const sliceSize = options.sliceSize ?? SLICE_SIZE;
  const running: [string, IncrementalHash, 'digest' | 'hmac'][] = [
    ...job.digests.map((type) => [type, createDigest(type), 'digest'] as [string, IncrementalHash, 'digest']),
    ...job.hmacs.map((type) => [type, createHmac(type, job.key), 'hmac'] as [string, IncrementalHash, 'hmac']),
  ];
  let next: Promise<Uint8Array> | null = blob.size > 0 ? readSlice(blob, 0, Math.min(sliceSize, blob.size)) : null;
  for (let offset = 0; next; ) {
    const bytes = await next;
    if (options.cancelled?.()) throw new HashCancelled();
    if (bytes.length === 0) throw new BlobReadError(new Error('the input ended early'));
    const end = offset + bytes.length;
    next = end < blob.size ? readSlice(blob, end, Math.min(end + sliceSize, blob.size)) : null;
    // A read that fails while this slice is hashed is reported when it is awaited.
    next?.catch(() => undefined);
    for (const [, hash] of running) hash.update(bytes);
    offset = end;
    options.onProgress?.(offset);
  }
  const result: BlobHashes = { digests: {}, hmacs: {} };
  for (const [type, hash, kind] of running) {
    (kind === 'digest' ? result.digests : result.hmacs)[type] = bytesToHex(hash.digest());
  }
  return result;
}
