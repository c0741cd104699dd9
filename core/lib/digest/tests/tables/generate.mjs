// Writes the digest table the native digests are checked against: every value
// is computed here by node's crypto (OpenSSL) and, for Keccak-256, which node
// lacks, by @noble/hashes — never by the code under test. Lengths sit on both
// sides of each algorithm's block and padding boundaries.
// Re-run from the repository root with: node core/lib/digest/tests/tables/generate.mjs
import { createHash, createHmac } from 'node:crypto';
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { keccak_256 } from '@noble/hashes/sha3.js';
import { bytesToHex } from '@noble/hashes/utils.js';

const here = dirname(fileURLToPath(import.meta.url));

// The message of a length: bytes (31 i + 7) mod 256, the same rule the test uses.
const message = (length) => Uint8Array.from({ length }, (_, i) => (31 * i + 7) & 255);
const key = (length) => Uint8Array.from({ length }, (_, i) => (13 * i + 1) & 255);
const digest = (algorithm, bytes) => createHash(algorithm).update(bytes).digest('hex');

// 55/56/64: MD5, SHA-1, SHA-256; 111/112/128: SHA-384/512; 71/72/73: SHA3-512's
// rate; 135/136/137: SHA3-256's and Keccak-256's rate; and a few blocks further.
const lengths = [0, 1, 3, 55, 56, 57, 63, 64, 65, 71, 72, 73, 111, 112, 113, 119, 120, 127, 128, 129,
  135, 136, 137, 143, 144, 271, 272, 273, 1000];
const digests = lengths.map((length) => {
  const bytes = message(length);
  return {
    length,
    md5: digest('md5', bytes),
    sha1: digest('sha1', bytes),
    sha256: digest('sha256', bytes),
    sha384: digest('sha384', bytes),
    sha512: digest('sha512', bytes),
    'sha3-256': digest('sha3-256', bytes),
    'sha3-512': digest('sha3-512', bytes),
    keccak256: bytesToHex(keccak_256(bytes)),
  };
});

// Keys below, at and above the block sizes (64 for SHA-256, 128 for SHA-384/512).
const hmacs = [0, 1, 20, 63, 64, 65, 127, 128, 129, 200].map((keyLength) => {
  const bytes = message(150);
  const k = key(keyLength);
  return {
    keyLength,
    messageLength: 150,
    'hmac-sha256': createHmac('sha256', k).update(bytes).digest('hex'),
    'hmac-sha384': createHmac('sha384', k).update(bytes).digest('hex'),
    'hmac-sha512': createHmac('sha512', k).update(bytes).digest('hex'),
  };
});

writeFileSync(join(here, 'digests.json'), JSON.stringify({ digests, hmacs }, null, 1) + '\n');
