import { describe, expect, it } from 'vitest';
import { decodeToken, repairPayload } from './decode';

const b64 = (text: string) => Buffer.from(text).toString('base64url');
const token = (header: string, payload: string, signature = 'sig') => `${b64(header)}.${b64(payload)}.${signature}`;
const SAMPLE = token('{"alg":"HS256"}', '{"sub":"1","exp":1000}');

describe('decodeToken', () => {
  it.each([
    ['bare', SAMPLE],
    ['Bearer', `Bearer ${SAMPLE}`],
    ['Authorization: Bearer', `  authorization:   BEARER  ${SAMPLE}\n`],
  ])('reads a %s token', (_name, text) => {
    const decoded = decodeToken(text, 0);
    expect(decoded).toMatchObject({ ok: true, header: { alg: 'HS256' }, payload: { sub: '1' }, signature: 'sig' });
  });

  it.each([
    ['', 'Please enter a JWT token'],
    ['Bearer ', 'Please enter a JWT token'],
    ['a.b', 'Invalid JWT format. Expected 3 parts separated by dots.'],
    ['a.b.c.d', 'Invalid JWT format. Expected 3 parts separated by dots.'],
  ])('refuses %j', (text, error) => {
    expect(decodeToken(text)).toEqual({ ok: false, error });
  });

  it('puts the fixed prefixes before the engine messages', () => {
    const badBase64 = decodeToken('a$b.e30.x');
    expect(!badBase64.ok && badBase64.error).toMatch(/^Invalid JWT token: Failed to decode base64url: .+/);
    const badHeader = decodeToken(token('{alg', '{}'));
    expect(!badHeader.ok && badHeader.error).toMatch(/^Invalid JWT token: Failed to parse header JSON: .+/);
    const badPayload = decodeToken(token('{}', '[1,'));
    expect(!badPayload.ok && badPayload.error).toMatch(/^Invalid JWT token: Failed to parse payload JSON: .+/);
  });

  it('repairs a payload padded with junk or missing its closing braces', () => {
    expect(decodeToken(token('{}', '{"a":1}\u0000\u0000'))).toMatchObject({ ok: true, payload: { a: 1 } });
    expect(decodeToken(token('{}', '{"a":{"b":2'))).toMatchObject({ ok: true, payload: { a: { b: 2 } } });
    expect(repairPayload('{"a":1}\u0001\u00e9\u0007')).toBe('{"a":1}');
  });

  it('calls a token expired from the second its exp is reached', () => {
    expect(decodeToken(SAMPLE, 999_999)).toMatchObject({ isExpired: false });
    expect(decodeToken(SAMPLE, 1_000_000)).toMatchObject({ isExpired: true });
    expect(decodeToken(token('{}', '{"exp":"1"}'), 5_000_000)).toMatchObject({ isExpired: false });
  });
});
