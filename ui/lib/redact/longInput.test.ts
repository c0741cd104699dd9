// Every scanner on 200,000-character inputs made of its own marks: a pattern that
// backtracks or moves super-linearly takes tens of seconds here and fails the bound.
import { describe, expect, it } from 'vitest';
import { GENEROUS_BOUND_MS, longHostileTexts, timed } from '../testing/hostileInput';
import { DETECTORS } from './detectors';
import { redact } from './redact';
import { SCANNERS, scan } from './scanners';

const MARKS = [
  'AKIA', 'aws_secret_key=', 'ghp_', 'github_pat_', 'sk-ant-', 'sk-', 'AIza', 'sk_live_', 'xoxb-', 'https://hooks.slack.com/services/',
  'eyJ', 'eyJa.', 'Authorization: ', 'Bearer ', 'a://', 'a://a:', 'password=', 'password: "', '- token: ', '1 ', '1-', '123-45-',
  'a@', 'a@a.', '1.', '1:', 'a:', '::', '+1 ', '(123) ', 'a1', '-----BEGIN ', '-----BEGIN PRIVATE KEY-----\n', '-----END ',
];
const OPTIONS = { keepPrivateIps: true, entropyThreshold: 3.5 };
const TEXTS = longHostileTexts(MARKS);

describe('scanners on long hostile input', () => {
  it.each(Object.keys(SCANNERS))('%s ends within the bound on every input', (id) => {
    const scanner = SCANNERS[id as keyof typeof SCANNERS];
    for (const { name, text } of TEXTS) {
      const ms = timed(() => scan(scanner, text, OPTIONS, () => {}));
      expect(ms, `${id} on ${name}`).toBeLessThan(GENEROUS_BOUND_MS);
    }
  }, 120_000);

  it('a whole redaction with every detector ends within the bound', () => {
    const detectors = Object.fromEntries(DETECTORS.map((detector) => [detector.id, true]));
    for (const { name, text } of TEXTS.filter((_, index) => index % 3 === 0)) {
      const ms = timed(() => redact(text, { detectors }));
      expect(ms, name).toBeLessThan(GENEROUS_BOUND_MS);
    }
  }, 120_000);
});
