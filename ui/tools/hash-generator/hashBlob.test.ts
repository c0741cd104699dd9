import { describe, expect, it } from 'vitest';
import { DIGEST_TABLE, HMAC_TABLE, type DigestType } from './algorithms';
import { BlobReadError, HashCancelled, hashBlob } from './hashBlob';
import { planPasses, shareCost } from './workPlan';

const ALL_DIGESTS = DIGEST_TABLE.map((entry) => entry.type);
const ALL_HMACS = HMAC_TABLE.map((entry) => entry.type);
const utf8 = (text: string) => new TextEncoder().encode(text);

// The standards' published values for "abc" (RFC 1321, FIPS 180-4, FIPS 202) and the
// original Keccak-256's, which differs from SHA3-256 only in its padding byte.
const ABC: Record<DigestType, string> = {
  md5: '900150983cd24fb0d6963f7d28e17f72',
  sha1: 'a9993e364706816aba3e25717850c26c9cd0d89d',
  sha256: 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad',
  sha384: 'cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7',
  sha512:
    'ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f',
  'sha3-256': '3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532',
  'sha3-512':
    'b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0',
  keccak256: '4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45',
};

describe('hashBlob', () => {
  it('gives every digest of the published examples', async () => {
    const { digests, hmacs } = await hashBlob(new Blob(['abc']), { digests: ALL_DIGESTS, hmacs: [], key: new Uint8Array() });
    expect(digests).toEqual(ABC);
    expect(hmacs).toEqual({});
    const empty = await hashBlob(new Blob([]), { digests: ['keccak256', 'sha3-256'], hmacs: [], key: new Uint8Array() });
    expect(empty.digests).toEqual({
      keccak256: 'c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470',
      'sha3-256': 'a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a',
    });
  });

  it('hashes text as its UTF-8 bytes', async () => {
    const { digests } = await hashBlob(new Blob(['é']), { digests: ['md5'], hmacs: [], key: new Uint8Array() });
    const { digests: bytes } = await hashBlob(new Blob([new Uint8Array([0xc3, 0xa9])]), {
      digests: ['md5'],
      hmacs: [],
      key: new Uint8Array(),
    });
    expect(digests.md5).toBe(bytes.md5);
  });

  it('computes the HMACs of RFC 4231, with an empty key too', async () => {
    const { hmacs } = await hashBlob(new Blob(['what do ya want for nothing?']), {
      digests: [],
      hmacs: ALL_HMACS,
      key: utf8('Jefe'),
    });
    expect(hmacs).toEqual({
      sha256: '5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843',
      sha384: 'af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649',
      sha512:
        '164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737',
    });
    const keyless = await hashBlob(new Blob(['']), { digests: [], hmacs: ['sha256'], key: new Uint8Array() });
    expect(keyless.hmacs.sha256).toBe('b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad');
  });

  it('uses the digest of a key longer than the block as the key', async () => {
    const key = utf8('k'.repeat(100));
    const { digests } = await hashBlob(new Blob([key]), { digests: ['sha256'], hmacs: [], key: new Uint8Array() });
    const hashedKey = Uint8Array.from(digests.sha256!.match(/../g)!.map((pair) => parseInt(pair, 16)));
    const long = await hashBlob(new Blob(['message']), { digests: [], hmacs: ['sha256'], key });
    const short = await hashBlob(new Blob(['message']), { digests: [], hmacs: ['sha256'], key: hashedKey });
    expect(long.hmacs.sha256).toBe(short.hmacs.sha256);
  });

  it('gives the same results whatever the slice size, reporting progress per slice', async () => {
    const bytes = Uint8Array.from({ length: 1000 }, (_, i) => (31 * i + 7) & 255);
    const job = { digests: ALL_DIGESTS, hmacs: ALL_HMACS, key: utf8('key') };
    const whole = await hashBlob(new Blob([bytes]), job);
    for (const sliceSize of [1, 55, 64, 72, 136, 999]) {
      const progress: number[] = [];
      const sliced = await hashBlob(new Blob([bytes]), job, { sliceSize, onProgress: (done) => progress.push(done) });
      expect(sliced, `slices of ${sliceSize}`).toEqual(whole);
      expect(progress.length).toBe(Math.ceil(1000 / sliceSize));
      expect(progress.at(-1)).toBe(1000);
    }
  });

  it('stops when cancelled and reports a failed read as such', async () => {
    const blob = new Blob([new Uint8Array(100)]);
    let slices = 0;
    await expect(
      hashBlob(blob, { digests: ['sha256'], hmacs: [], key: new Uint8Array() }, { sliceSize: 10, cancelled: () => ++slices > 2 }),
    ).rejects.toBeInstanceOf(HashCancelled);
    expect(slices).toBe(3);

    const unreadable = new Blob([new Uint8Array(100)]);
    unreadable.slice = () => ({ arrayBuffer: () => Promise.reject(new DOMException('gone', 'NotReadableError')) }) as Blob;
    await expect(hashBlob(unreadable, { digests: ['md5'], hmacs: [], key: new Uint8Array() })).rejects.toBeInstanceOf(
      BlobReadError,
    );
  });
});

describe('planPasses', () => {
  it('gives each digest and HMAC to exactly one pass, the common digests first, the workers about even', () => {
    const plans = planPasses(ALL_DIGESTS, ALL_HMACS, 2);
    expect(plans).toHaveLength(2);
    const passes = plans.flat();
    expect(passes.flatMap((pass) => pass.digests).sort()).toEqual([...ALL_DIGESTS].sort());
    expect(passes.flatMap((pass) => pass.hmacs).sort()).toEqual([...ALL_HMACS].sort());
    // SHA-256 alone on one worker, MD5 and SHA-1 on the other: about the same cost, so both rows fill early.
    expect(plans.map((worker) => [...worker[0].digests].sort())).toEqual([['sha256'], ['md5', 'sha1']]);
    expect(plans.every((worker) => worker[0].hmacs.length === 0)).toBe(true);
    const loads = plans.map((worker) => worker.reduce((sum, pass) => sum + shareCost(pass), 0));
    expect(Math.abs(loads[0] - loads[1])).toBeLessThanOrEqual(1);
  });

  it('leaves out empty passes and idle workers', () => {
    expect(planPasses(['md5'], [], 2)).toEqual([[{ digests: ['md5'], hmacs: [] }]]);
    expect(planPasses(['sha3-256'], ['sha256'], 1)).toEqual([[{ digests: ['sha3-256'], hmacs: ['sha256'] }]]);
    expect(planPasses([], [], 2)).toEqual([]);
  });
});
