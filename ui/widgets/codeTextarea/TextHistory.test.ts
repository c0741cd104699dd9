import { describe, expect, it } from 'vitest';
import { historyCommandForKey } from './historyKeys';
import { isTypingInput, TextHistory, type TextSnapshot } from './TextHistory';

const at = (text: string, caret = text.length): TextSnapshot => ({ text, selectionStart: caret, selectionEnd: caret });

/** Types `text` one character per `stepMs`, starting from `base` at time `start`; returns the end time. */
function type(history: TextHistory, base: string, text: string, start: number, stepMs: number): number {
  let current = base;
  let now = start;
  for (const character of text) {
    history.record(at(current), true, now);
    current += character;
    now += stepMs;
  }
  return now - stepMs;
}

function undoAll(history: TextHistory, current: TextSnapshot): string[] {
  const texts: string[] = [];
  for (let restored = history.undo(current); restored; restored = history.undo(restored)) texts.push(restored.text);
  return texts;
}

describe('TextHistory', () => {
  it('joins typing within the pause into one step and starts a new one after it', () => {
    const joined = new TextHistory();
    type(joined, 'hello', ' world', type(joined, '', 'hello', 0, 100) + 100, 100);
    expect(undoAll(joined, at('hello world'))).toEqual(['']);

    const paused = new TextHistory();
    type(paused, 'hello', ' world', type(paused, '', 'hello', 0, 100) + 2000, 100);
    expect(undoAll(paused, at('hello world'))).toEqual(['hello', '']);
  });

  it('measures the pause from the latest keystroke, not the first of the step', () => {
    const history = new TextHistory();
    type(history, '', 'abcdefgh', 0, 900);
    expect(undoAll(history, at('abcdefgh'))).toEqual(['']);
  });

  it('gives every non-typing change a step of its own and ends the typing group', () => {
    const history = new TextHistory();
    history.record(at(''), true, 0);
    history.record(at('a'), false, 10);
    history.record(at('sample'), true, 20);
    history.record(at('sample!'), true, 30);
    expect(undoAll(history, at('sample!!'))).toEqual(['sample', 'a', '']);
  });

  it('starts a new step after a break even within the pause', () => {
    const history = new TextHistory();
    history.record(at('a'), true, 0);
    history.breakGroup();
    history.record(at('ab'), true, 100);
    expect(undoAll(history, at('abc'))).toEqual(['ab', 'a']);
  });

  it('keeps only the newest 200 steps', () => {
    const history = new TextHistory();
    for (let step = 0; step <= 200; step++) history.record(at(`v${step}`), false, step);
    const undone = undoAll(history, at('v201'));
    expect(undone).toHaveLength(200);
    expect(undone[0]).toBe('v200');
    expect(undone.at(-1)).toBe('v1');
  });

  it('drops the oldest steps of large texts beyond its memory budget, never the newest', () => {
    const history = new TextHistory(200, 1000, 10);
    for (const text of ['aaaa', 'bbbb', 'cccc']) history.record(at(text), false, 0);
    expect(undoAll(history, at('dddd'))).toEqual(['cccc', 'bbbb']);

    const huge = new TextHistory(200, 1000, 10);
    huge.record(at('x'.repeat(50)), false, 0);
    expect(huge.undo(at('y'))?.text).toHaveLength(50);
  });

  it('redoes what was undone, with its selection, until a new edit clears the redo stack', () => {
    const history = new TextHistory();
    history.record(at('one'), false, 0);
    const current = { text: 'one two', selectionStart: 4, selectionEnd: 7 };
    expect(history.undo(current)).toEqual(at('one'));
    expect(history.canRedo).toBe(true);
    expect(history.redo(at('one'))).toEqual(current);
    expect(history.undo(current)).toEqual(at('one'));

    history.record(at('one'), true, 5000);
    expect(history.canRedo).toBe(false);
    expect(history.redo(at('one!'))).toBeNull();
  });

  it('does nothing when there is nothing to undo or redo', () => {
    const history = new TextHistory();
    expect(history.undo(at('x'))).toBeNull();
    expect(history.redo(at('x'))).toBeNull();
    expect(history.canUndo || history.canRedo).toBe(false);
  });
});

describe('typing input kinds', () => {
  it.each([
    ['insertText', true],
    ['insertCompositionText', true],
    ['insertLineBreak', true],
    ['insertParagraph', true],
    ['deleteContentBackward', true],
    ['deleteWordBackward', true],
    ['deleteSoftLineBackward', true],
    ['deleteHardLineForward', true],
    ['insertFromPaste', false],
    ['insertFromDrop', false],
    ['deleteByCut', false],
    ['insertReplacementText', false],
  ])('%s counts as typing: %s', (inputType, typing) => {
    expect(isTypingInput(inputType)).toBe(typing);
  });
});

describe('undo and redo keys', () => {
  const press = (key: string, mods: Partial<Record<'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey', boolean>> = {}) => ({
    key,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    shiftKey: false,
    ...mods,
  });

  it.each([
    ['Cmd+Z on a Mac', press('z', { metaKey: true }), true, 'undo'],
    ['Cmd+Shift+Z on a Mac', press('Z', { metaKey: true, shiftKey: true }), true, 'redo'],
    ['Ctrl+Z on a Mac', press('z', { ctrlKey: true }), true, null],
    ['Cmd+Ctrl+Z on a Mac', press('z', { metaKey: true, ctrlKey: true }), true, null],
    ['Cmd+Y on a Mac', press('y', { metaKey: true }), true, null],
    ['Ctrl+Z elsewhere', press('z', { ctrlKey: true }), false, 'undo'],
    ['Ctrl+Shift+Z elsewhere', press('Z', { ctrlKey: true, shiftKey: true }), false, 'redo'],
    ['Ctrl+Y elsewhere', press('y', { ctrlKey: true }), false, 'redo'],
    ['Ctrl+Alt+Z elsewhere', press('z', { ctrlKey: true, altKey: true }), false, null],
    ['Ctrl+Meta+Z elsewhere', press('z', { ctrlKey: true, metaKey: true }), false, null],
    ['Z alone', press('z'), false, null],
  ])('%s', (_name, keyPress, mac, command) => {
    expect(historyCommandForKey(keyPress, mac)).toBe(command);
  });
});
