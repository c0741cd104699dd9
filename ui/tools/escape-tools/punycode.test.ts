import { describe, expect, it } from 'vitest';
import { convertDomains, convertLine } from './domains';
import { punycodeDecode, punycodeEncode } from './punycode';

// RFC 3492, section 7.1.
const SAMPLES: [string, string][] = [
  ['他们为什么不说中文', 'ihqwcrb4cv8a8dqg056pqjye'],
  ['他們爲什麽不說中文', 'ihqwctvzc91f659drss3x8bo0yb'],
  ['3年B組金八先生', '3B-ww4c5e180e575a65lsy2b'],
  ['安室奈美恵-with-SUPER-MONKEYS', '-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n'],
  ['Hello-Another-Way-それぞれの場所', 'Hello-Another-Way--fc4qua05auwb3674vfr0b'],
  ['ひとつ屋根の下2', '2-u9tlzr9756bt3uc0v'],
  ['MajiでKoiする5秒前', 'MajiKoi5-783gue6qz075azm5e'],
  ['パフィーdeルンバ', 'de-jg4avhby1noc0d'],
  ['そのスピードで', 'd9juau41awczczp'],
  ['-> $1.00 <-', '-> $1.00 <--'],
];

describe('RFC 3492', () => {
  it.each(SAMPLES)('%s encodes to %s and back', (unicode, ascii) => {
    expect(punycodeEncode(unicode)).toBe(ascii);
    expect(punycodeDecode(ascii)).toEqual({ ok: true, text: unicode });
  });

  it.each([
    ['ü-x', 'The basic part has non-ASCII characters.'],
    ['bcher-kv', 'The input ends in the middle of a number.'],
    ['bcher-k!a', '"!" is not a Punycode digit.'],
    ['99999999999', 'The input is too large.'],
    ['zz99z', 'The input decodes to an invalid code point.'],
  ])('decoding %s fails: %s', (input, reason) => {
    expect(punycodeDecode(input)).toEqual({ ok: false, reason });
  });
});

describe('domains, URLs and addresses', () => {
  const ok = (text: string) => ({ ok: true, text });
  const fail = (message: string) => ({ ok: false, message });

  it('encodes only the host of each line', () => {
    expect(convertLine('bücher', true)).toEqual(ok('xn--bcher-kva'));
    expect(convertLine('BÜCHER.Example', true)).toEqual(ok('xn--bcher-kva.Example'));
    expect(convertLine('ü@bücher.example', true)).toEqual(ok('ü@xn--bcher-kva.example'));
    expect(convertLine('HTTPS://us:pw@münchen。example:8080/pfad?q=ä#x', true)).toEqual(
      ok('HTTPS://us:pw@xn--mnchen-3ya.example:8080/pfad?q=ä#x'),
    );
    expect(convertLine('http://[::1]:80/ü', true)).toEqual(ok('http://[::1]:80/ü'));
    expect(convertLine('cafe\u0301.example', true)).toEqual(ok('xn--caf-dma.example')); // NFC first
    expect(convertDomains('bücher\r\n\n  münchen  ', true)).toEqual(ok('xn--bcher-kva\n\nxn--mnchen-3ya'));
  });

  it('refuses labels past 63 characters and bad xn-- labels, naming the line', () => {
    const long = 'ü'.repeat(60);
    expect(convertLine(long, true)).toMatchObject({ ok: false, message: expect.stringMatching(/^The label "ü+" is \d+ characters in ASCII\. DNS allows 63\.$/) });
    expect(convertLine('ü'.repeat(1000), true)).toMatchObject({ ok: false, message: expect.stringMatching(/^The label "ü+" is \d,\d{3} characters in ASCII\. DNS allows 63\.$/) });
    expect(convertLine('xn--abc-.example', true)).toEqual(fail('Invalid Punycode label "xn--abc-". It does not decode to non-ASCII text.'));
    expect(convertDomains('ok.example\nxn--abc', false)).toEqual(
      fail('Line 2: Invalid Punycode label "xn--abc". It decodes to control, space, or dot characters.'),
    );
  });

  it('decodes case-insensitively and checks the standard form', () => {
    expect(convertLine('xn--BCHER-KVA.example', false)).toEqual(ok('BüCHER.example')); // the basic letters keep their case
    expect(convertLine('mailto://me@xn--mnchen-3ya.example', false)).toEqual(ok('mailto://me@münchen.example'));
    expect(convertLine('xn--ab-', false)).toEqual(fail('Invalid Punycode label "xn--ab-". It does not decode to non-ASCII text.'));
    expect(convertLine('xn--bcher-kva0', false)).toMatchObject({ ok: false });
    expect(convertLine('xn--Bcher-kva', false)).toEqual(ok('Bücher'));
  });
});
