import { expect, it } from 'vitest';
import { headerWithAlgorithm, readObject, refreshTimes } from './editor';

it('puts the chosen alg first and keeps the other members', () => {
  expect(headerWithAlgorithm('{"typ":"JWT","kid":"k","alg":"HS256"}', 'ES256')).toBe(
    '{\n  "alg": "ES256",\n  "typ": "JWT",\n  "kid": "k"\n}',
  );
  expect(headerWithAlgorithm('[1]', 'EdDSA')).toBe('{\n  "alg": "EdDSA",\n  "typ": "JWT"\n}');
});

it('refreshes iat, nbf and exp keeping the lifetime', () => {
  expect(JSON.parse(refreshTimes('{"iat":100,"exp":700,"nbf":1,"sub":"x"}', 5000))).toEqual({
    iat: 5000,
    exp: 5600,
    nbf: 5000,
    sub: 'x',
  });
  expect(JSON.parse(refreshTimes('{"iat":100,"exp":50}', 5000))).toEqual({ iat: 5000, exp: 8600 });
  expect(refreshTimes('not json', 5000)).toBe('not json');
});

it('names the editor in its messages', () => {
  expect(readObject('[]', 'Header')).toEqual({ ok: false, message: 'Header must be a JSON object.' });
  const invalid = readObject('{', 'Payload');
  expect(!invalid.ok && invalid.message).toMatch(/^Payload is not valid JSON: .+/);
});
