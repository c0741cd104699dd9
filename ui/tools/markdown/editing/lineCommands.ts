import { isBlank, replaceRange, touchedLines, type TextEdit } from './textEdit';

export type LineCommand = 'heading' | 'quote' | 'bulleted' | 'numbered' | 'task';

const HEADING = /^(#+)\s+/;
const QUOTE = /^>\s?/;
/** Any list or task marker after the indentation. */
const LIST_MARKER = /^(\s*)(?:[-*+] \[[ xX]\] |[-*+] |\d+[.)] )/;
export const LIST_KINDS: Record<'bulleted' | 'numbered' | 'task', RegExp> = {
  bulleted: /^(\s*)[-*+] (?!\[[ xX]\] )/,
  numbered: /^(\s*)\d+[.)] /,
  task: /^(\s*)[-*+] \[[ xX]\] /,
};

/** Whether every non-blank line is of one kind (and there is at least one). */
export function everyLine(lines: readonly string[], pattern: RegExp): boolean {
  const filled = lines.filter((line) => !isBlank(line));
  return filled.length > 0 && filled.every((line) => pattern.test(line));
}

function nextHeading(line: string): string {
  const match = HEADING.exec(line);
  if (!match) return `# ${line}`;
  const rest = line.slice(match[0].length);
  return match[1].length >= 3 ? rest : `${'#'.repeat(match[1].length + 1)} ${rest}`;
}

function changeLines(command: LineCommand, lines: string[]): string[] {
  switch (command) {
    case 'heading':
      return lines.map((line) => (lines.length > 1 && isBlank(line) ? line : nextHeading(line)));
    case 'quote':
      return everyLine(lines, QUOTE) ? lines.map((line) => line.replace(QUOTE, '')) : lines.map((line) => `> ${line}`);
    default: {
      const kind = LIST_KINDS[command];
      if (everyLine(lines, kind)) return lines.map((line) => line.replace(kind, '$1'));
      let n = 0;
      return lines.map((line) => {
        if (lines.length > 1 && isBlank(line)) return line;
        const [, indent] = /^(\s*)/.exec(line) as RegExpExecArray;
        const body = line.replace(LIST_MARKER, '$1').slice(indent.length);
        n += 1;
        const marker = command === 'bulleted' ? '- ' : command === 'task' ? '- [ ] ' : `${n}. `;
        return indent + marker + body;
      });
    }
  }
}

/** Heading, quote and list commands over every touched line. */
export function applyLineCommand(edit: TextEdit, command: LineCommand): TextEdit {
  const { from, to, lines } = touchedLines(edit);
  const block = changeLines(command, lines).join('\n');
  const text = replaceRange(edit.text, from, to, block);
  if (edit.start === edit.end && lines.length === 1) return { text, start: from + block.length, end: from + block.length };
  return { text, start: from, end: from + block.length };
}

export function isLineCommandActive(edit: TextEdit, command: LineCommand): boolean {
  const { lines } = touchedLines(edit);
  const pattern = command === 'heading' ? HEADING : command === 'quote' ? QUOTE : LIST_KINDS[command];
  return everyLine(lines, pattern);
}
