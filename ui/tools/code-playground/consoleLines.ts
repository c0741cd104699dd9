/**
 * The output shows at most this many console lines and characters (a few very long lines cost
 * as much layout as many short ones); the rest are counted and reached through Copy all.
 */
export const SHOWN_LINES = 1000;
export const SHOWN_CHARACTERS = 200_000;

export interface ShownLines {
  text: string;
  /** Lines not on screen at all. */
  hidden: number;
  /** Whether the last line on screen was cut short. */
  cut: boolean;
}

/** The part of the console lines that goes on screen. */
export function shownLines(logs: readonly string[]): ShownLines {
  const shown: string[] = [];
  let characters = 0;
  let cut = false;
  for (const line of logs) {
    if (shown.length === SHOWN_LINES || characters >= SHOWN_CHARACTERS) break;
    const room = SHOWN_CHARACTERS - characters;
    cut = line.length > room;
    shown.push(cut ? line.slice(0, room) : line);
    characters += Math.min(line.length, room) + 1;
  }
  return { text: shown.join('\n'), hidden: logs.length - shown.length, cut };
}

export interface LineBatcher {
  push: (lines: readonly string[]) => void;
  /** Hands over what is waiting now (before the run's end is shown). */
  flush: () => void;
  /** Drops what is waiting (the run was stopped). */
  cancel: () => void;
}

/**
 * Collects console lines and hands them to `deliver` at most once per animation frame, so a
 * snippet that logs in a loop costs the page one update per frame, not one per batch.
 */
export function lineBatcher(deliver: (lines: string[]) => void): LineBatcher {
  let pending: string[] = [];
  let frame = 0;
  const flush = () => {
    cancelAnimationFrame(frame);
    frame = 0;
    if (pending.length === 0) return;
    const lines = pending;
    pending = [];
    deliver(lines);
  };
  return {
    push(lines) {
      for (const line of lines) pending.push(line);
      if (frame === 0) frame = requestAnimationFrame(flush);
    },
    flush,
    cancel() {
      cancelAnimationFrame(frame);
      frame = 0;
      pending = [];
    },
  };
}
