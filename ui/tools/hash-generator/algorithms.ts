import { md5, sha1 } from '@noble/hashes/legacy.js';
import { hmac } from '@noble/hashes/hmac.js';
import { sha256, sha384, sha512 } from '@noble/hashes/sha2.js';
import { keccak_256, sha3_256, sha3_512 } from '@noble/hashes/sha3.js';
import type { CHash } from '@noble/hashes/utils.js';

export type DigestType = 'md5' | 'sha1' | 'sha256' | 'sha384' | 'sha512' | 'sha3-256' | 'sha3-512' | 'keccak256';
export type HmacType = 'sha256' | 'sha384' | 'sha512';

export interface TableEntry<T extends string> {
  type: T;
  label: string;
}

/** Every digest, in display order. */
export const DIGEST_TABLE: readonly TableEntry<DigestType>[] = [
  { type: 'md5', label: 'MD5' },
  { type: 'sha1', label: 'SHA-1' },
  { type: 'sha256', label: 'SHA-256' },
  { type: 'sha384', label: 'SHA-384' },
  { type: 'sha512', label: 'SHA-512' },
  { type: 'sha3-256', label: 'SHA-3-256' },
  { type: 'sha3-512', label: 'SHA-3-512' },
  { type: 'keccak256', label: 'Keccak-256' },
];

/** The HMACs, in display order; each over the digest of the same type. */
export const HMAC_TABLE: readonly TableEntry<HmacType>[] = [
  { type: 'sha256', label: 'HMAC-SHA256' },
  { type: 'sha384', label: 'HMAC-SHA384' },
  { type: 'sha512', label: 'HMAC-SHA512' },
];

const HASHES: Record<DigestType, CHash> = {
  md5,
  sha1,
  sha256,
  sha384,
  sha512,
  'sha3-256': sha3_256,
  'sha3-512': sha3_512,
  keccak256: keccak_256,
};

/** What a running digest or HMAC offers: feed bytes, then take the result once. */
export interface IncrementalHash {
  update(bytes: Uint8Array): unknown;
  digest(): Uint8Array;
}

export function createDigest(type: DigestType): IncrementalHash {
  return HASHES[type].create();
}

/** An empty key is valid; a key longer than the digest's block is hashed first. */
export function createHmac(type: HmacType, key: Uint8Array): IncrementalHash {
  return hmac.create(HASHES[type], key);
}

/**
 * Time per byte of each algorithm in this library relative to SHA-256, measured
 * in Chromium on 100 MiB. Used only to share the work evenly between workers.
 */
export const HASH_COST: Record<DigestType, number> = {
  md5: 0.45,
  sha1: 0.55,
  sha256: 1,
  sha384: 2.1,
  sha512: 2.1,
  'sha3-256': 1.4,
  'sha3-512': 2.4,
  keccak256: 1.4,
};
