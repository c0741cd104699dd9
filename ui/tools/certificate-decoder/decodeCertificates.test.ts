// Decoding fixtures made once with openssl: an EC root and intermediate, an RSA leaf
// with every extension the tool reads, RSA-PSS and Ed25519 self-signed certificates
// and a request; an Ed448 intermediate between an EC root and an EC leaf, a second root
// under the first one's name with another key, and a self-signed Ed448 certificate. The
// Base64 codec runs on the real core (bash scripts/build.sh wasm).
import { readFileSync } from 'node:fs';
import { describe, expect, it, vi } from 'vitest';
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { decodeCertificates } = await import('./decodeCertificates');
const { fileToInputText } = await import('./fileInput');
const { loadX509 } = await import('./loadX509');
const { exportJson } = await import('./exportJson');

const fixture = (name: string) => readFileSync(new URL(`./fixtures/${name}`, import.meta.url), 'utf8');
const [root, int, leaf, pss, ed25519, request] = ['root.pem', 'int.pem', 'leaf.pem', 'rsa-pss.pem', 'ed25519.pem', 'leaf-request.pem'].map(fixture);
const [ed448, ed448Root, ed448OtherRoot, ed448Int, ed448Leaf] = ['ed448.pem', 'ed448-root.pem', 'ed448-other-root.pem', 'ed448-int.pem', 'ed448-leaf.pem'].map(fixture);
const body = (pem: string) => pem.replace(/-----[^-]+-----/g, '').replace(/\s/g, '');

async function decoded(text: string) {
  const outcome = await decodeCertificates(text);
  if (!outcome.ok) throw new Error(outcome.message);
  return outcome.result;
}


/** Runs `check` in an engine without Ed448, as Chromium and WebKit are: importing an Ed448 key fails. */
async function withoutEd448<T>(check: () => Promise<T>): Promise<T> {
  const importKey = crypto.subtle.importKey.bind(crypto.subtle);
  const spy = vi.spyOn(crypto.subtle, 'importKey').mockImplementation(((...args: Parameters<SubtleCrypto['importKey']>) => {
    const algorithm = args[2] as { name?: string; namedCurve?: string } | string;
    const names = typeof algorithm === 'string' ? [algorithm] : [algorithm.name, algorithm.namedCurve];
    if (names.some((name) => /^(Ed448|EdDSA)$/i.test(name ?? ''))) return Promise.reject(new DOMException('Unrecognized name.', 'NotSupportedError'));
    return importKey(...args);
  }) as SubtleCrypto['importKey']);
  try {
    return await check();
  } finally {
    spy.mockRestore();
  }
}

describe('decodeCertificates', () => {
  it('puts a chain pasted root first in order and verifies every link', async () => {
    const result = await decoded([root, int, leaf].join('\n'));
    expect(result.certificates.map((c) => c.title)).toEqual(['Leaf', 'Intermediate', 'Root']);
    expect(result.chain?.message).toBe('Chain links verify');
    expect(result.chain?.links.map((l) => l.signatureValid)).toEqual([true, true]);

    const withoutRoot = await decoded([int, leaf].join('\n'));
    expect(withoutRoot.chain?.message).toBe('Chain links verify · the root certificate is not included');
    const unrelated = await decoded([pss, ed25519].join('\n'));
    expect(unrelated.certificates.map((c) => c.title)).toEqual(['Certificate 1', 'Certificate 2']);
    expect(unrelated.chain?.message).toBe(
      'Link 1 → 2 fails: the issuer does not match the next subject · shown in pasted order',
    );
  });

  it('summarises the leaf as the tool shows it', async () => {
    const [summary] = (await decoded(leaf)).certificates;
    expect(summary).toMatchObject({
      title: 'Certificate',
      inputIndex: 1,
      subject: ['CN=leaf.example.test'],
      issuerText: 'C=NL, O=Brambix Test, CN=Brambix Test Intermediate',
      serialNumber: '01:23:AB:CD',
      publicKey: 'RSA 2048',
      signatureAlgorithm: 'ECDSA with SHA-256',
      subjectAltNames: [
        { type: 'DNS', value: 'leaf.example.test' },
        { type: 'IP', value: '192.0.2.1' },
        { type: 'Email', value: 'a@example.test' },
        { type: 'URI', value: 'https://example.test/' },
      ],
      keyUsage: ['Digital signature', 'Key encipherment'],
      extendedKeyUsage: [
        'TLS server authentication (1.3.6.1.5.5.7.3.1)',
        'TLS client authentication (1.3.6.1.5.5.7.3.2)',
        '1.2.3.4',
      ],
      basicConstraints: { ca: false, critical: false },
      crlDistributionPoints: ['http://crl.example.test/int.crl'],
      ocspUrls: ['http://ocsp.example.test'],
      caIssuerUrls: ['http://ca.example.test/int.cer'],
      selfSigned: false,
    });
    expect(summary.sha256).toMatch(/^([0-9A-F]{2}:){31}[0-9A-F]{2}$/);
    expect(summary.subjectKeyId).not.toBe('');
  });

  it('names RSA-PSS and Ed25519 keys and signatures and finds them self-signed', async () => {
    const [first, second] = (await decoded([pss, ed25519].join('\n'))).certificates;
    expect([first.publicKey, first.signatureAlgorithm, first.selfSigned]).toEqual(['RSA-PSS 2048', 'RSA-PSS with SHA-256', true]);
    expect([second.publicKey, second.signatureAlgorithm, second.selfSigned]).toEqual(['Ed25519', 'Ed25519', true]);
  });

  it('shows an Ed448 signature the engine cannot check as not checked, and reports the bad link after it', async () => {
    await withoutEd448(async () => {
      const chain = await decoded([ed448Root, ed448Int, ed448Leaf].join('\n'));
      expect(chain.certificates.map((c) => c.title)).toEqual(['Leaf', 'Intermediate', 'Root']);
      expect(chain.chain?.links.map((l) => l.signatureValid)).toEqual([null, true]);
      expect(chain.chain?.message).toBe('Link 1 → 2 not checked: this signature algorithm is not supported here');
      expect(JSON.parse(exportJson(chain)).chain.links[0].signatureValid).toBeNull();

      const forged = await decoded([ed448Leaf, ed448Int, ed448OtherRoot].join('\n'));
      expect(forged.chain?.links.map((l) => l.signatureValid)).toEqual([null, false]);
      expect(forged.chain?.message).toBe('Link 2 → 3 fails: the signature does not verify');

      const [self] = (await decoded(ed448)).certificates;
      expect([self.publicKey, self.signatureAlgorithm, self.selfSigned]).toEqual(['Ed448', 'Ed448', true]);
    });
  });

  it('verifies Ed448 where the engine has it, and names the key and signature Ed448', async () => {
    const chain = await decoded([ed448Root, ed448Int, ed448Leaf].join('\n'));
    expect(chain.chain?.links.map((l) => l.signatureValid)).toEqual([true, true]);
    expect(chain.chain?.message).toBe('Chain links verify');
    expect([chain.certificates[0].signatureAlgorithm, chain.certificates[1].publicKey]).toEqual(['Ed448', 'Ed448']);
    const forged = await decoded([ed448Leaf, ed448Int, ed448OtherRoot].join('\n'));
    expect(forged.chain?.message).toBe('Link 2 → 3 fails: the signature does not verify');
    const [self] = (await decoded(ed448)).certificates;
    expect([self.publicKey, self.signatureAlgorithm, self.selfSigned, self.title]).toEqual(['Ed448', 'Ed448', true, 'Certificate']);
  });

  it('decodes requests, skipped blocks and bare Base64 DER', async () => {
    const result = await decoded(`-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n${request}`);
    expect(result.notes).toEqual(['Skipped a PRIVATE KEY block. Only certificates and certificate requests are decoded.']);
    expect(result.requests[0]).toMatchObject({ kind: 'csr', subjectText: 'CN=leaf.example.test', signatureValid: true, publicKey: 'RSA 2048' });
    expect((await decoded(body(request))).requests).toHaveLength(1);
    expect((await decoded(body(leaf))).certificates[0].title).toBe('Certificate');
  });

  it.each([
    ['text without armour', 'hello', 'Paste a PEM certificate (-----BEGIN CERTIFICATE-----) or open a .pem, .crt, .cer, or .der file.'],
    ['a BEGIN line alone', '-----BEGIN CERTIFICATE-----\nMIIB', 'Found a BEGIN line without a matching END line. Paste the whole PEM block.'],
    ['a bad body', '-----BEGIN CERTIFICATE-----\nMII*\n-----END CERTIFICATE-----', 'The CERTIFICATE block is not valid base64.'],
    ['Base64 that is not DER', 'AAAA', 'Paste a PEM certificate (-----BEGIN CERTIFICATE-----) or open a .pem, .crt, .cer, or .der file.'],
  ])('refuses %s', async (_, text, message) => {
    expect(await decodeCertificates(text)).toEqual({ ok: false, message });
  });

  it('names the block that the library cannot read', async () => {
    const outcome = await decodeCertificates(`${leaf}\n-----BEGIN CERTIFICATE-----\nMAMCAQA=\n-----END CERTIFICATE-----`);
    expect(outcome.ok).toBe(false);
    if (!outcome.ok) expect(outcome.message).toMatch(/^Block 2 is not a valid X\.509 certificate(: .+|\.)$/);
    const hostile = '-----BEGIN CERTIFICATE REQUEST-----\n' + btoa('\x30\x80'.repeat(20000)) + '\n-----END CERTIFICATE REQUEST-----';
    const deep = await decodeCertificates(hostile);
    expect(deep.ok).toBe(false);
  });

  it('exports members in order with ISO dates and the validity label', async () => {
    const result = await decoded([int, leaf].join('\n'));
    const json = JSON.parse(exportJson(result, new Date(result.certificates[0].notAfter.getTime() - 10 * 86_400_000)));
    expect(Object.keys(json)).toEqual(['certificates', 'chain']);
    expect(Object.keys(json.certificates[0]).slice(0, 9)).toEqual([
      'kind', 'inputIndex', 'subject', 'issuer', 'subjectText', 'issuerText', 'serialNumber', 'notBefore', 'notAfter',
    ]);
    expect(json.certificates[0].notBefore).toBe(result.certificates[0].notBefore.toISOString());
    expect(json.certificates[0].validity).toBe('Valid · expires in 10 days');
    expect(json.certificates[0].pem).toBeUndefined();
    expect(Object.keys(json.chain)).toEqual(['ok', 'message', 'links']);
  });
});

describe('fileToInputText', () => {
  it('keeps PEM text, turns DER into PEM and refuses what is neither', async () => {
    const x509 = await loadX509();
    const der = new Uint8Array(readFileSync(new URL('./fixtures/leaf.der', import.meta.url)));
    expect(fileToInputText(new TextEncoder().encode(leaf), x509)).toEqual({ ok: true, text: leaf });
    const converted = fileToInputText(der, x509);
    expect(converted.ok && body(converted.text)).toBe(body(leaf));
    expect(fileToInputText(new Uint8Array([0x01, 0x02, 0x00]), x509)).toEqual({ ok: false, message: 'The file is not a PEM or DER certificate.' });
    expect(fileToInputText(new Uint8Array([0x30, 0x03, 0x02, 0x01, 0x00]), x509)).toEqual({
      ok: false,
      message: 'The file is not a DER certificate or certificate request.',
    });
    const limit = new Uint8Array(1_048_576).fill(0x41);
    expect(fileToInputText(limit, x509).ok).toBe(true);
    expect(fileToInputText(new Uint8Array(1_048_577), x509)).toEqual({
      ok: false,
      message: 'The file is larger than 1 MB. Open a single certificate or chain file.',
    });
  });
});
