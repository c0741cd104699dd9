/** The text of an editor with its selection. */
export interface TextSnapshot {
  text: string;
  selectionStart: number;
  selectionEnd: number;
}

export const HISTORY_LIMIT = 200;
export const TYPING_PAUSE_MS = 1000;
/**
 * Snapshots hold whole texts: 200 steps of a 50 MB input would take gigabytes and end the page.
 * Each stack keeps its oldest steps only while its texts total at most this many code units
 * (the newest step always stays).
 */
export const HISTORY_TEXT_BUDGET = 64 * 1024 * 1024;

/**
 * Undo and redo for one text area. Typing that follows earlier typing within the pause joins
 * the current step; every other change makes a step of its own.
 */
export class TextHistory {
  private undoStack: TextSnapshot[] = [];
  private redoStack: TextSnapshot[] = [];
  private lastTyping = Number.NEGATIVE_INFINITY;

  constructor(
    readonly limit = HISTORY_LIMIT,
    readonly pauseMs = TYPING_PAUSE_MS,
    readonly textBudget = HISTORY_TEXT_BUDGET,
  ) {}

  get canUndo(): boolean {
    return this.undoStack.length > 0;
  }

  get canRedo(): boolean {
    return this.redoStack.length > 0;
  }

  /** Records the state before an edit. `now` is in ms. */
  record(before: TextSnapshot, typing: boolean, now: number): void {
    this.redoStack = [];
    if (typing && now - this.lastTyping < this.pauseMs) {
      this.lastTyping = now;
      return;
    }
    this.push(this.undoStack, before);
    this.lastTyping = typing ? now : Number.NEGATIVE_INFINITY;
  }

  /** The next typing starts a new step. */
  breakGroup(): void {
    this.lastTyping = Number.NEGATIVE_INFINITY;
  }

  /** Gives the snapshot to restore, or null when there is nothing to undo. */
  undo(current: TextSnapshot): TextSnapshot | null {
    return this.move(this.undoStack, this.redoStack, current);
  }

  redo(current: TextSnapshot): TextSnapshot | null {
    return this.move(this.redoStack, this.undoStack, current);
  }

  private move(from: TextSnapshot[], to: TextSnapshot[], current: TextSnapshot): TextSnapshot | null {
    const taken = from.pop();
    if (!taken) return null;
    this.push(to, current);
    this.breakGroup();
    return taken;
  }

  private push(stack: TextSnapshot[], snapshot: TextSnapshot): void {
    stack.push(snapshot);
    if (stack.length > this.limit) stack.shift();
    let total = 0;
    for (const entry of stack) total += entry.text.length;
    while (stack.length > 1 && total > this.textBudget) total -= stack.shift()!.text.length;
  }
}

const TYPING_INPUT = /^(insertText|insertCompositionText|insertLineBreak|insertParagraph|deleteContent|deleteWord|deleteSoftLine|deleteHardLine)/;

/** Whether an input event's kind counts as typing, which may join the previous step. */
export function isTypingInput(inputType: string): boolean {
  return TYPING_INPUT.test(inputType);
}
