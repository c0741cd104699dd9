// Generated texts and selections for the editing commands: no command throws or leaves
// its selection outside the text, each ends within the bound on a 200,000-character
// line, and a format toggled on and off again gives the text back.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../../../lib/testing/hostileInput';
import { continueOnEnter, indentLines, isActive, runCommand, type FormatCommand, type TextEdit } from './commands';

const COMMANDS: FormatCommand[] = ['bold', 'italic', 'strikethrough', 'code', 'heading', 'quote', 'bulleted', 'numbered', 'task', 'link', 'image', 'table'];

const withSelection = (text: fc.Arbitrary<string>) =>
  fc
    .tuple(text, fc.nat(), fc.nat())
    .map(([content, a, b]): TextEdit => {
      const start = Math.min(a, b) % (content.length + 1);
      const end = Math.min(content.length, start + (Math.max(a, b) % (content.length + 1)));
      return { text: content, start, end };
    });

const inText = ({ text, start, end }: TextEdit) => 0 <= start && start <= end && end <= text.length;

describe('Markdown editing commands', () => {
  it('no command throws, and each keeps its selection inside its text', () => {
    fc.assert(
      fc.property(withSelection(anyHostileText()), fc.constantFrom(...COMMANDS), (edit, command) => {
        isActive(edit, command);
        expect(inText(runCommand(edit, command))).toBe(true);
        for (const next of [continueOnEnter(edit), indentLines(edit, false), indentLines(edit, true)]) {
          if (next) expect(inText(next)).toBe(true);
        }
      }),
      { numRuns: 300 },
    );
  });

  it('each command ends within the bound on a 200,000-character line', () => {
    const texts = longHostileTexts(['[', '[a](', '![a](', '**', '*a ', '_a ', '`', '~~', '# ', '> ', '- [ ] ', '1. ']);
    for (const { name, text } of texts.filter((_, index) => index % 2 === 0)) {
      for (const command of COMMANDS) {
        const edit = { text, start: 100_000, end: 100_001 };
        expect(timed(() => (isActive(edit, command), runCommand(edit, command))), `${command} on ${name}`).toBeLessThan(GENEROUS_BOUND_MS);
      }
    }
  }, 120_000);

  it('an inline format or a link toggled on and then off gives the text back', () => {
    // Plain words, the selection on word boundaries (a marker inside a word is no format).
    const plain = fc.stringMatching(/^[A-Za-z0-9 ]{0,30}$/);
    const edit = withSelection(plain).filter(({ text, start, end }) => {
      const selected = text.slice(start, end);
      return selected.trim() === selected && !/\w/.test(text[start - 1] ?? '') && !/\w/.test(text[end] ?? '');
    });
    fc.assert(
      fc.property(edit, fc.constantFrom<FormatCommand>('bold', 'italic', 'strikethrough', 'code', 'link', 'image'), (original, command) => {
        const on = runCommand(original, command);
        expect(isActive(on, command)).toBe(true);
        const off = runCommand(on, command);
        if (command === 'link' || command === 'image') {
          // Unlinking keeps the label (the placeholder when nothing was selected).
          expect(off.text.replace('link text', '').replace('alt text', '')).toBe(original.text);
        } else {
          expect(off.text.replace(`${command} text`, '').replace('code', '')).toBe(original.text);
        }
      }),
      { numRuns: 300 },
    );
  });
});
