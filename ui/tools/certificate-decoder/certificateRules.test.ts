import { describe, expect, it } from 'vitest';
import { certificateTitles, chainOrder, checkChain, type ChainLink, type ChainMember } from './chain';
import { hexPairs, keyUsageNames, nameAttributes, publicKeyText, purposeText, sanKind, signatureText } from './textForms';
import { validityOf } from './validity';

const member = (subjectText: string, issuerText: string, selfSigned = subjectText === issuerText): ChainMember => ({
  subjectText,
  issuerText,
  selfSigned,
});
const link = (from: number, issuerMatches: boolean, signatureValid: boolean | null): ChainLink => ({
  from,
  to: from + 1,
  issuerMatches,
  signatureValid,
});

describe('chain order', () => {
  const leaf = member('CN=leaf', 'CN=int');
  const int = member('CN=int', 'CN=root');
  const root = member('CN=root', 'CN=root');
  it.each([
    ['root first', [root, int, leaf], [2, 1, 0]],
    ['shuffled, no root', [int, leaf], [1, 0]],
    ['unrelated', [member('CN=a', 'CN=x'), member('CN=b', 'CN=y')], null],
    ['two leaves of one issuer', [member('CN=a', 'CN=int'), member('CN=b', 'CN=int'), int], null],
    ['a gap leaves one unused', [leaf, root, member('CN=other', 'CN=other')], null],
  ])('%s', (_, members, order) => {
    expect(chainOrder(members)).toEqual(order);
  });
});

describe('chain verdict', () => {
  it.each([
    [[link(0, true, true), link(1, true, true)], true, true, 'Chain links verify', true],
    [[link(0, true, true)], true, false, 'Chain links verify · the root certificate is not included', true],
    // A failure anywhere outranks an earlier unchecked link.
    [[link(0, true, null), link(1, true, false)], true, true, 'Link 2 → 3 fails: the signature does not verify', false],
    [[link(0, false, null)], false, false, 'Link 1 → 2 fails: the issuer does not match the next subject · shown in pasted order', false],
    [[link(0, true, null)], true, true, 'Link 1 → 2 not checked: this signature algorithm is not supported here', false],
  ])('%#', (links, ordered, rooted, message, ok) => {
    const check = checkChain(links, ordered, rooted);
    expect(check.message).toBe(message);
    expect(check.ok).toBe(ok);
  });

  it('titles leaf, intermediates and a self-signed root only in an ordered chain', () => {
    expect(certificateTitles(3, true, true)).toEqual(['Leaf', 'Intermediate', 'Root']);
    expect(certificateTitles(2, true, false)).toEqual(['Leaf', 'Intermediate']);
    expect(certificateTitles(2, false, true)).toEqual(['Certificate 1', 'Certificate 2']);
    expect(certificateTitles(1, false, true)).toEqual(['Certificate']);
  });
});

describe('validity', () => {
  const from = new Date('2026-01-01T00:00:00Z');
  const to = new Date('2026-03-01T00:00:00Z');
  const at = (iso: string) => validityOf(from, to, new Date(iso));
  it.each([
    ['2025-12-31T23:59:30Z', 'not-yet-valid', 'Not yet valid · starts in 1 minute'],
    ['2025-12-31T22:58:00Z', 'not-yet-valid', 'Not yet valid · starts in 1 hour'],
    ['2025-12-30T00:00:00Z', 'not-yet-valid', 'Not yet valid · starts in 2 days'],
    ['2026-01-01T00:00:00Z', 'valid', 'Valid · expires in 59 days'],
    ['2026-01-30T00:00:00Z', 'expiring', 'Valid · expires in 30 days'],
    ['2026-01-29T23:59:59Z', 'valid', 'Valid · expires in 30 days'],
    ['2026-02-19T00:00:00Z', 'expiring', 'Valid · expires in 10 days'],
    ['2026-02-28T23:58:00Z', 'expiring', 'Valid · expires in 2 minutes'],
    ['2026-03-01T00:00:00Z', 'expiring', 'Valid · expires in 1 minute'],
    ['2026-03-01T01:00:00Z', 'expired', 'Expired 1 hour ago'],
    ['2026-03-03T12:00:00Z', 'expired', 'Expired 2 days ago'],
  ])('at %s', (now, state, label) => {
    expect(at(now)).toEqual({ state, label });
  });
});

describe('text forms', () => {
  it('joins name attributes in stored order, several values of one RDN included', () => {
    expect(nameAttributes([{ C: ['NL'] }, { O: ['Acme, Inc.'] }, { CN: ['a', 'b'] }])).toEqual([
      'C=NL',
      'O=Acme, Inc.',
      'CN=a',
      'CN=b',
    ]);
  });

  it.each([
    ['1', '01'],
    ['0123abcd', '01:23:AB:CD'],
    ['abc', '0A:BC'],
    ['', ''],
  ])('hex pairs of %j', (hex, pairs) => {
    expect(hexPairs(hex)).toBe(pairs);
  });

  it('names keys, signatures, usages, purposes and SAN kinds', () => {
    expect(publicKeyText({ name: 'RSASSA-PKCS1-v1_5', modulusLength: 2048 })).toBe('RSA 2048');
    expect(publicKeyText({ name: 'RSA-PSS', modulusLength: 3072 })).toBe('RSA-PSS 3072');
    expect(publicKeyText({ name: 'ECDSA', namedCurve: 'P-256' })).toBe('EC P-256');
    expect(publicKeyText({ name: 'ECDSA' })).toBe('EC unknown curve');
    expect(publicKeyText({ name: 'Ed25519' })).toBe('Ed25519');
    expect(signatureText({ name: 'RSASSA-PKCS1-v1_5', hash: { name: 'SHA-256' } })).toBe('SHA-256 with RSA');
    expect(signatureText({ name: 'RSASSA-PKCS1-v1_5' })).toBe('RSA');
    expect(signatureText({ name: 'RSA-PSS', hash: { name: 'SHA-384' } })).toBe('RSA-PSS with SHA-384');
    expect(signatureText({ name: 'ECDSA', hash: { name: 'SHA-256' } })).toBe('ECDSA with SHA-256');
    expect(keyUsageNames(1 | 4 | 256)).toEqual(['Digital signature', 'Key encipherment', 'Decipher only']);
    expect(purposeText('1.3.6.1.5.5.7.3.1')).toBe('TLS server authentication (1.3.6.1.5.5.7.3.1)');
    expect(purposeText('1.2.3.4')).toBe('1.2.3.4');
    expect(['dns', 'ip', 'email', 'url', 'dn', 'upn', 'guid', 'id', 'x400'].map(sanKind)).toEqual([
      'DNS',
      'IP',
      'Email',
      'URI',
      'DN',
      'UPN',
      'GUID',
      'ID',
      'ID',
    ]);
  });
});
