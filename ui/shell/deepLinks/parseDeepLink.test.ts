import { describe, expect, it } from 'vitest';
import { parseDeepLink } from './parseDeepLink';

const known = new Set(['jwt-decoder', 'base64']);
const parse = (link: string) => parseDeepLink(link, (id) => known.has(id));

describe('parseDeepLink', () => {
  it.each([
    ['brambixapp://open/jwt-decoder', { kind: 'open', toolId: 'jwt-decoder' }],
    ['brambixapp://tool/JWT-Decoder', { kind: 'open', toolId: 'jwt-decoder' }],
    ['  brambixapp://open/%20base64%20/extra  ', { kind: 'open', toolId: 'base64' }],
    ['brambixapp://search?q=base64', { kind: 'search', query: 'base64' }],
    ['brambixapp://search/uuid', { kind: 'search', query: 'uuid' }],
    ['brambixapp://search/uuid?q=%20jwt%20', { kind: 'search', query: 'jwt' }],
    ['brambixapp://search/two%20words', { kind: 'search', query: 'two words' }],
    ['brambixapp://search', { kind: 'search', query: '' }],
    ['brambixapp://', { kind: 'home' }],
    ['brambixapp://home', { kind: 'home' }],
    ['brambixapp:///open//base64', { kind: 'open', toolId: 'base64' }],
    ['BRAMBIXAPP://open/base64', { kind: 'open', toolId: 'base64' }],
  ])('accepts %s', (link, request) => {
    expect(parse(link)).toEqual(request);
  });

  it.each([
    'brambixapp://open/nope',
    'brambixapp://open',
    'brambixapp://settings',
    'brambixapp://open/%E0%A4%A',
    'https://open/jwt-decoder',
    'not a link',
    '',
  ])('ignores %s', (link) => {
    expect(parse(link)).toBeNull();
  });
});
