import { expect, it } from 'vitest';
import { classifyPayload } from './classifyPayload';

it.each([
  [
    'WIFI:T:WPA;S:Cafe\\;Bar;P:pa\\:ss;H:true;;',
    { kind: 'wifi', fields: [['Network name', 'Cafe;Bar'], ['Security', 'WPA/WPA2'], ['Password', 'pa:ss'], ['Hidden network', 'Yes']] },
  ],
  ['wifi:s:Open;t:nopass;p:secret', { kind: 'wifi', fields: [['Network name', 'Open'], ['Security', 'None']] }],
  ['WIFI:T:SAE;S:x', { kind: 'wifi', fields: [['Network name', 'x'], ['Security', 'WPA3']] }],
  ['WIFI:T:WPA;P:nope;', { kind: 'text', fields: [] }],
  [
    'mailto:a%2Bb@example.com?subject=Hi%20there&cc=c@example.com',
    { kind: 'email', fields: [['To', 'a+b@example.com'], ['Cc', 'c@example.com'], ['Subject', 'Hi there']] },
  ],
  ['MAILTO:bad%E0', { kind: 'email', fields: [['To', 'bad%E0']] }],
  ['tel:+1%20555', { kind: 'phone', fields: [['Number', '+1 555']] }],
  ['SMSTO:5550100:Hello%20you', { kind: 'sms', fields: [['Number', '5550100'], ['Message', 'Hello you']] }],
  ['sms:123?body=Hi', { kind: 'sms', fields: [['Number', '123'], ['Message', 'Hi']] }],
  ['sms:123', { kind: 'sms', fields: [['Number', '123']] }],
  ['  https://Example.com:8080/a b', { kind: 'text', fields: [] }],
  ['https://Example.com:8080/path', { kind: 'url', fields: [['Host', 'example.com:8080']] }],
  ['ftp://example.com', { kind: 'text', fields: [] }],
])('classifies %s', (text, expected) => {
  const payload = classifyPayload(text);
  expect({ kind: payload.kind, fields: payload.fields }).toEqual(expected);
});

it('links e-mail to the whole text and URLs to the normalised address', () => {
  expect(classifyPayload('mailto:a@b.c?subject=x').link).toBe('mailto:a@b.c?subject=x');
  expect(classifyPayload('HTTPS://EXAMPLE.com').link).toBe('https://example.com/');
  expect(classifyPayload('tel:1').link).toBeUndefined();
});
