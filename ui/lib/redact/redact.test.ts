import { describe, expect, it } from 'vitest';
import { DETECTORS, type DetectorId } from './detectors';
import { redact, type RedactOptions } from './redact';
import { restoreReply } from './restoreReply';

const ALL_ON = Object.fromEntries(DETECTORS.map((detector) => [detector.id, true]));

/** The detectors and values found in the text, in text order. */
function found(text: string, options: RedactOptions = {}): [DetectorId, string][] {
  return redact(text, options).matches.map((match) => [match.detector, match.value]);
}

const A16 = 'ABCDEFGHIJKLMNOP';
const ALNUM36 = 'a'.repeat(18) + '0123456789abcdefgh';

describe('detectors at their boundaries', () => {
  it.each<[string, string, [DetectorId, string][]]>([
    ['AWS access key', `id AKIA${A16} here`, [['aws-access-key', `AKIA${A16}`]]],
    ['AWS temporary key', `ASIA${A16}`, [['aws-access-key', `ASIA${A16}`]]],
    ['AWS key with a letter before it', `xAKIA${A16}`, []],
    ['AWS key one character too long', `AKIA${A16}Q`, []],
    ['AWS secret after its name', `aws_secret_access_key = ${'a/B+'.repeat(10)}`, [['aws-secret-key', 'a/B+'.repeat(10)]]],
    ['AWS secret of 41 characters', `AWS_SECRET_KEY: ${'a'.repeat(41)}`, [['secret-assignment', 'a'.repeat(41)]]],
    ['GitHub token', `ghp_${ALNUM36}`, [['github-token', `ghp_${ALNUM36}`]]],
    ['GitHub token of 35 characters', `ghp_${ALNUM36.slice(1)}`, []],
    ['GitHub token after an underscore', `x_ghp_${ALNUM36}`, []],
    ['fine-grained GitHub token', `github_pat_${'A_1'.repeat(8)}`, [['github-token', `github_pat_${'A_1'.repeat(8)}`]]],
    ['Anthropic key, never OpenAI', `sk-ant-api03-${'x'.repeat(20)}`, [['anthropic-key', `sk-ant-api03-${'x'.repeat(20)}`]]],
    ['OpenAI key', `sk-proj-${'y'.repeat(20)}`, [['openai-key', `sk-proj-${'y'.repeat(20)}`]]],
    ['OpenAI prefix too short', `sk-${'y'.repeat(19)}`, []],
    ['Google key', `AIza${'k'.repeat(35)}`, [['google-api-key', `AIza${'k'.repeat(35)}`]]],
    ['Google key too long', `AIza${'k'.repeat(36)}`, []],
    ['Stripe live key', 'sk_live_abcdefghij', [['stripe-key', 'sk_live_abcdefghij']]],
    ['Stripe restricted test key', 'rk_test_0123456789', [['stripe-key', 'rk_test_0123456789']]],
    ['Stripe key too short', 'sk_live_abcdefghi', []],
    ['Slack bot token', 'xoxb-1234-5678-abcd', [['slack-token', 'xoxb-1234-5678-abcd']]],
    ['Slack app token', 'xapp-1-A0123456', [['slack-token', 'xapp-1-A0123456']]],
    ['Slack webhook', 'https://hooks.slack.com/services/T000/B000/XXXX', [['slack-webhook', 'https://hooks.slack.com/services/T000/B000/XXXX']]],
    ['JWT', 'eyJhbGciOi.eyJzdWIiOi.sig_-1', [['jwt', 'eyJhbGciOi.eyJzdWIiOi.sig_-1']]],
    ['Authorization header', 'Authorization: Bearer abc.def-ghi', [['bearer-token', 'abc.def-ghi']]],
    ['Bearer alone', 'bearer 0123456789abcdef==', [['bearer-token', '0123456789abcdef==']]],
    ['connection password', 'postgres://admin:s3cr3t@db.local:5432/app', [['connection-password', 's3cr3t']]],
    ['card number', 'card 4111 1111 1111 1111.', [['credit-card', '4111 1111 1111 1111']]],
    ['card number failing Luhn', 'card 4111 1111 1111 1112', []],
    ['email', 'mail ann.lee+x@mail.example.org now', [['email', 'ann.lee+x@mail.example.org']]],
    ['public IPv4', 'from 203.0.113.7', [['ip-address', '203.0.113.7']]],
    ['private IPv4 kept', 'from 10.0.0.5 and 172.16.0.1 and 192.168.1.1 and 169.254.0.1', []],
    ['172.32 is not private', 'from 172.32.0.1', [['ip-address', '172.32.0.1']]],
    ['IPv4 followed by .digit', '1.2.3.4.5', []],
    ['public IPv6', 'to 2001:db8::8a2e:370:7334', [['ip-address', '2001:db8::8a2e:370:7334']]],
    ['link-local and unique-local IPv6 kept', 'fe80::1 fd00::2 ::1', []],
    ['clock time', 'at 12:34:56 and 1:2', []],
    ['two "::"', '2001::db8::1', []],
  ])('%s', (_name, text, expected) => {
    expect(found(text)).toEqual(expected);
  });

  it.each<[string, string, [DetectorId, string][]]>([
    ['SSN', 'ssn 123-45-6789', [['ssn', '123-45-6789']]],
    ['SSN starting 666', '666-45-6789', []],
    ['SSN with group 00', '123-00-6789', []],
    ['phone in E.164', 'call +14155552671', [['phone', '+14155552671']]],
    ['phone with separators', 'call +44 20 7946 0958', [['phone', '+44 20 7946 0958']]],
    ['US phone', 'call (415) 555-2671', [['phone', '(415) 555-2671']]],
  ])('%s (off by default)', (_name, text, expected) => {
    expect(found(text)).toEqual([]);
    expect(found(text, { detectors: ALL_ON })).toEqual(expected);
  });

  it('takes a high-entropy string exactly at the threshold, not below it', () => {
    // 16 distinct characters, each twice: exactly 4 bits per character.
    const even = '0123456789abcdef'.repeat(2);
    const options = { detectors: { 'high-entropy': true } };
    expect(found(even, options)).toEqual([['high-entropy', even]]);
    expect(found(even, { ...options, entropyThreshold: 4.01 })).toEqual([]);
    expect(found('abcdefghijklmnopqrstuvwxyz', options)).toEqual([]); // no digit
  });

  it('masks every address when private addresses are not kept', () => {
    expect(found('10.0.0.5 fe80::1 203.0.113.7', { keepPrivateIps: false }).map(([, value]) => value)).toEqual([
      '10.0.0.5',
      'fe80::1',
      '203.0.113.7',
    ]);
  });
});

describe('secret assignments', () => {
  it.each<[string, string, string[]]>([
    ['plain value', 'password=hunter22 next', ['hunter22']],
    ['quoted value with an escaped quote', 'api_key: "ab\\"cd" ,', ['ab\\"cd']],
    ['unclosed quote', 'token = "abcdef\nmore', []],
    ['YAML value with a comment', '  - db_password: my pass word # old\nx: 1', ['my pass word']],
    ['YAML value with a tab comment', 'secret: value\t# note', ['value']],
    ['":" in the middle of a line is plain', 'x = { token: abc def }', ['abc']],
    ['":=" and "=>"', 'authToken := abcd; "cookie" => "zz1"', ['abcd', 'zz1']],
    ['comparison', 'if token == expected', []],
    ['token_count and author', 'token_count=5000 author=jane', []],
    ['harmless values', 'password=true secret=${VAR} token=*** pwd=/home/me api_key=process.env.KEY', []],
    ['a session id is a secret, a user id is not', 'session_id=abc123 user_id=42 auth_id=zz', ['abc123']],
    ['pwd with a real value', 'pwd=s3cret', ['s3cret']],
  ])('%s', (_name, text, expected) => {
    expect(found(text, { detectors: { 'ip-address': false } }).map(([, value]) => value)).toEqual(expected);
  });
});

describe('private key blocks', () => {
  const body = 'MIIEvQIBADANBgkqhkiG9w0BAQEFAASC\nabc';
  it.each<[string, string, string]>([
    ['with its end line', `x\n-----BEGIN RSA PRIVATE KEY-----\n${body}\n-----END RSA PRIVATE KEY-----\ny`, `-----BEGIN RSA PRIVATE KEY-----\n${body}\n-----END RSA PRIVATE KEY-----`],
    ['without an end line, up to the blank line', `-----BEGIN PRIVATE KEY-----\n${body}\n\nnext`, `-----BEGIN PRIVATE KEY-----\n${body}`],
    ['without an end line or blank line', `-----BEGIN PGP PRIVATE KEY BLOCK-----\n${body}`, `-----BEGIN PGP PRIVATE KEY BLOCK-----\n${body}`],
    ['with an end line not closed within 80 characters', `-----BEGIN PRIVATE KEY-----\n${body}\n-----END ${'K'.repeat(90)}-----z`, `-----BEGIN PRIVATE KEY-----\n${body}\n-----END ${'K'.repeat(90)}-----z`],
  ])('%s', (_name, text, block) => {
    expect(found(text)).toEqual([['private-key', block]]);
  });

  it('ignores public keys and certificates', () => {
    expect(found('-----BEGIN PUBLIC KEY-----\nabc\n-----END PUBLIC KEY-----')).toEqual([]);
  });
});

describe('a run', () => {
  it('settles overlaps by priority before length', () => {
    // The JWT (85) wins over the longer secret value (60) that contains it; the loser is dropped whole.
    const token = 'eyJhbGciOi.eyJzdWIiOi.sig';
    expect(found(`token=${token}!!more`)).toEqual([['jwt', token]]);
    // An address inside a mail host name goes with the mail address.
    expect(found('a 192.0.2.1 mail x@203.0.113.9.example.com')).toEqual([
      ['ip-address', '192.0.2.1'],
      ['email', 'x@203.0.113.9.example.com'],
    ]);
  });

  it('numbers placeholders per prefix, shares "SECRET", and reuses a placeholder for a value', () => {
    const text = 'a@x.io b@y.io a@x.io\npassword=longvalue1 id 0123456789abcdef0123456789abcdefAB';
    const result = redact(text, { style: 'placeholder', detectors: { 'high-entropy': true } });
    expect(result.output).toBe('<EMAIL_1> <EMAIL_2> <EMAIL_1>\npassword=<SECRET_1> id <SECRET_2>');
    expect(result.mapping).toEqual([
      { placeholder: '<EMAIL_1>', original: 'a@x.io', detector: 'email' },
      { placeholder: '<EMAIL_2>', original: 'b@y.io', detector: 'email' },
      { placeholder: '<SECRET_1>', original: 'longvalue1', detector: 'secret-assignment' },
      { placeholder: '<SECRET_2>', original: '0123456789abcdef0123456789abcdefAB', detector: 'high-entropy' },
    ]);
    expect(result.findings).toEqual([
      { detector: 'email', label: 'Email addresses', count: 3, firstLine: 1 },
      { detector: 'secret-assignment', label: 'Password and secret values', count: 1, firstLine: 2 },
      { detector: 'high-entropy', label: 'High-entropy strings', count: 1, firstLine: 2 },
    ]);
    expect([result.total, result.types]).toEqual([5, 3]);
  });

  it('orders findings by first line, then by count', () => {
    const result = redact('1.2.3.4\nx@y.io 5.6.7.8 a@b.io c@d.io');
    expect(result.findings.map((finding) => [finding.detector, finding.count, finding.firstLine])).toEqual([
      ['ip-address', 2, 1],
      ['email', 3, 2],
    ]);
  });

  it.each<[string, string, string]>([
    ['label', 'mail a@b.io', 'mail [REDACTED:email]'],
    ['partial', `key ghp_${ALNUM36} pw=1234567`, `key ghp_****gh pw=1234567`],
    ['partial', 'password=1234567', 'password=********'],
  ])('masks in %s style', (style, text, output) => {
    expect(redact(text, { style: style as RedactOptions['style'] }).output).toBe(output);
  });

  it('keeps the first and last line of a key block in partial style', () => {
    const block = '-----BEGIN EC PRIVATE KEY-----\nAAAA\nBBBB\n-----END EC PRIVATE KEY-----';
    expect(redact(block, { style: 'partial' }).output).toBe('-----BEGIN EC PRIVATE KEY-----\n****\n-----END EC PRIVATE KEY-----');
    expect(redact('-----BEGIN PRIVATE KEY-----\nAAAA', { style: 'partial' }).output).toBe('-----BEGIN PRIVATE KEY-----\n****');
  });

  it('gives nothing for an empty text', () => {
    expect(redact('', { style: 'placeholder' })).toEqual({ output: '', matches: [], findings: [], mapping: [], total: 0, types: 0 });
  });
});

describe('restoreReply', () => {
  it('restores known placeholders and lists unknown ones once', () => {
    const mapping = [{ placeholder: '<EMAIL_1>', original: 'a@b.io', detector: 'email' as const }];
    expect(restoreReply('<EMAIL_1> and <EMAIL_9>, <EMAIL_9>, <EMAIL_1> <x_1> <A_B_2>', mapping)).toEqual({
      output: 'a@b.io and <EMAIL_9>, <EMAIL_9>, a@b.io <x_1> <A_B_2>',
      restored: 2,
      unknown: ['<EMAIL_9>', '<A_B_2>'],
    });
  });

  it('puts a redacted text back as it was', () => {
    const text = 'user a@b.io at 203.0.113.7 with password="p$1&x" and $& left';
    const result = redact(text, { style: 'placeholder' });
    expect(result.total).toBe(3);
    expect(restoreReply(result.output, result.mapping).output).toBe(text);
  });
});
