import { describe, expect, it } from 'vitest';
import { continueOnEnter, indentLines, isActive, runCommand, type FormatCommand, type TextEdit } from './commands';

// «» mark the selection; «» together is a caret.
function parse(marked: string): TextEdit {
  const start = marked.indexOf('«');
  const end = marked.indexOf('»') - 1;
  return { text: marked.replace('«', '').replace('»', ''), start, end };
}
function show({ text, start, end }: TextEdit): string {
  return `${text.slice(0, start)}«${text.slice(start, end)}»${text.slice(end)}`;
}

describe('formatting commands', () => {
  it.each<[FormatCommand, string, string]>([
    ['bold', 'a «word» b', 'a **«word»** b'],
    ['bold', 'a **«word»** b', 'a «word» b'],
    ['bold', 'a **wo«»rd** b', 'a wo«»rd b'],
    ['bold', 'a __«word»__', 'a «word»'],
    ['bold', '«»', '**«bold text»**'],
    ['bold', '«**x**»', '«x»'],
    ['italic', '_«»x_', '«»x'],
    ['italic', 'a *x«»y* b', 'a x«»y b'],
    ['italic', 'snake_ca«»se_name', 'snake_ca_«italic text»_se_name'],
    ['strikethrough', '«gone»', '~~«gone»~~'],
    ['strikethrough', '~~go«n»e~~', 'go«n»e'],
    ['code', '«x»', '`«x»`'],
    ['code', 'say `h«»i`', 'say h«»i'],
    ['code', 'a«b\nc»d', 'a\n```\n«b\nc»\n```\nd'],
    ['code', '«b\nc»', '```\n«b\nc»\n```'],
  ])('%s on %j', (command, before, after) => {
    expect(show(runCommand(parse(before), command))).toBe(after);
  });

  it.each<[FormatCommand, string, string]>([
    ['heading', 'Tit«»le', '# Title«»'],
    ['heading', '# Title«»', '## Title«»'],
    ['heading', '## Title«»', '### Title«»'],
    ['heading', '### Title«»', 'Title«»'],
    ['heading', '#### Deep«»', 'Deep«»'],
    ['quote', '«a\nb»', '«> a\n> b»'],
    ['quote', '«>a\n> b»', '«a\nb»'],
    ['numbered', '«a\nb\nc»', '«1. a\n2. b\n3. c»'],
    ['numbered', '«1. a\n2. b\n3. c»', '«a\nb\nc»'],
    ['numbered', '«a\n\nb»', '«1. a\n\n2. b»'],
    ['bulleted', '«  - [ ] a\n  3) b»', '«  - a\n  - b»'],
    ['bulleted', '«- a\n* b»', '«a\nb»'],
    ['task', 'x«»', '- [ ] x«»'],
    ['task', '«- [x] a\n- [ ] b»', '«a\nb»'],
    ['bulleted', 'one\n«two\n»three', 'one\n«- two»\nthree'],
    ['link', 'see «./docs/intro.md»', 'see [«link text»](./docs/intro.md)'],
    ['link', '«intro»', '[intro](«https://»)'],
    ['link', '«»', '[link text](«https://»)'],
    ['link', '[do«»cs](https://x)', 'do«»cs'],
    ['image', '«https://x/a.png»', '![«alt text»](https://x/a.png)'],
    ['image', '![a«»lt](i.png)', 'a«»lt'],
    ['image', '«mailto:me@x»', '![«alt text»](mailto:me@x)'],
    ['table', 'ab«»', 'ab\n\n| «Column 1» | Column 2 |\n| -------- | -------- |\n| Cell     | Cell     |'],
    ['table', '«»\n\nrest', '| «Column 1» | Column 2 |\n| -------- | -------- |\n| Cell     | Cell     |\n\nrest'],
  ])('%s on %j', (command, before, after) => {
    expect(show(runCommand(parse(before), command))).toBe(after);
  });
});

describe('active formats', () => {
  it.each<[string, FormatCommand[]]>([
    ['a **b«»c** d', ['bold']],
    ['_x«»_', ['italic']],
    ['# He«»ad', ['heading']],
    ['> «a\n\n> b»', ['quote']],
    ['- [ ] «a\n- [x] b»', ['task']],
    ['1. a «`c»`', ['code', 'numbered']],
    ['[li«»nk](u)', ['link']],
    ['![im«»g](u)', ['image']],
    ['plain «text»', []],
  ])('%j', (text, active) => {
    const all: FormatCommand[] = ['bold', 'italic', 'strikethrough', 'code', 'heading', 'quote', 'bulleted', 'numbered', 'task', 'link', 'image', 'table'];
    expect(all.filter((command) => isActive(parse(text), command))).toEqual(active);
  });
});

describe('Enter continuation', () => {
  it.each<[string, string | null]>([
    ['- [ ] task«»', '- [ ] task\n- [ ] «»'],
    ['- [x] done«»', '- [x] done\n- [ ] «»'],
    ['  * item«»', '  * item\n  * «»'],
    ['9) item«»', '9) item\n10) «»'],
    ['3. it«»em', '3. it\n4. «»em'],
    ['> said«»', '> said\n> «»'],
    ['a\n- «»', 'a\n«»'],
    ['  + «»', '  «»'],
    ['plain«»', null],
    ['-«» x', null],
    ['- «a»', null],
  ])('%j', (before, after) => {
    const result = continueOnEnter(parse(before));
    expect(result && show(result)).toBe(after);
  });
});

describe('Tab and Shift+Tab', () => {
  it.each<[string, boolean, string | null]>([
    ['- it«»em', false, '  - it«»em'],
    ['  - it«»em', true, '- it«»em'],
    ['\t- «»x', true, '- «»x'],
    [' «»- x', true, '«»- x'],
    ['«a\n\nb»', false, '  «a\n\n  b»'],
    ['x «a\nb» y', true, 'x «a\nb» y'],
    ['«  a\n    b»\nc', true, '«a\n  b»\nc'],
    ['plain «»text', false, null],
  ])('%j (outdent %s)', (before, outdent, after) => {
    const result = indentLines(parse(before), outdent);
    expect(result && show(result)).toBe(after);
  });
});
