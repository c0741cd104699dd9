// Generated text, secrets mixed into hostile noise, for a whole redaction: it never
// throws, its matches are ordered, apart and what the text holds there, and a reply
// that repeats the placeholders is restored to the original text.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText } from '../testing/hostileInput';
import { DETECTORS } from './detectors';
import { redact, type MaskStyle } from './redact';
import { restoreReply } from './restoreReply';

const ALL_ON = Object.fromEntries(DETECTORS.map((detector) => [detector.id, true]));
const SECRETS = [
  'AKIAABCDEFGHIJKLMNOP', 'ghp_' + 'a1'.repeat(18), 'sk-proj-' + 'y'.repeat(20), 'eyJhbGciOi.eyJzdWIiOi.sig', 'Authorization: Bearer abc.def-ghi',
  'postgres://user:hunter2@db.example', 'password = "s3cr3t!"', '4111 1111 1111 1111', 'ann@example.com', '123-45-6789', '10.0.0.1', '2001:db8::1',
  '+44 20 7946 0958', '(555) 123-4567', 'k8Hq2ZpX9vLr4TbN7wYc3', '-----BEGIN PRIVATE KEY-----\nMIIB\n-----END PRIVATE KEY-----',
];
const text = fc.array(fc.oneof(anyHostileText(), fc.constantFrom(...SECRETS), fc.constantFrom(' ', '\n', '=', ': ', '"')), { maxLength: 12 }).map((parts) => parts.join(''));

describe('redaction', () => {
  it('finds ordered, separate matches that are what the text holds there, in every style', () => {
    fc.assert(
      fc.property(text, fc.constantFrom<MaskStyle>('label', 'partial', 'placeholder'), fc.boolean(), (input, style, keepPrivateIps) => {
        const result = redact(input, { detectors: ALL_ON, style, keepPrivateIps });
        let last = 0;
        for (const match of result.matches) {
          expect(match.start).toBeGreaterThanOrEqual(last);
          expect(match.end).toBeGreaterThan(match.start);
          expect(input.slice(match.start, match.end)).toBe(match.value);
          last = match.end;
        }
        expect(result.total).toBe(result.matches.length);
      }),
      { numRuns: 300 },
    );
  });

  it('a reply repeating the placeholders is restored to the original text', () => {
    const withoutPlaceholders = text.filter((input) => !/<[A-Z][A-Z0-9_]*_\d+>/.test(input));
    fc.assert(
      fc.property(withoutPlaceholders, (input) => {
        const result = redact(input, { detectors: ALL_ON, style: 'placeholder' });
        const restored = restoreReply(result.output, result.mapping);
        expect(restored.output).toBe(input);
        expect(restored.restored).toBe(result.total);
        expect(restored.unknown).toEqual([]);
      }),
      { numRuns: 300 },
    );
  });
});
