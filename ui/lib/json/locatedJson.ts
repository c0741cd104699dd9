// Strict JSON read by the core's locating reader (core/lib/json/locating_reader.h):
// messages and positions of our own, the same in every engine, and the ranges of the
// value or member name a JSON Pointer names. The document stays in the core behind
// a handle; only the one pointer's ranges cross when they are asked for.
import { utf8 } from '../core/coreModule';
import { defineFacade, inputError } from '../core/facade';

export interface TextRange {
  start: number;
  end: number;
}

export interface PointerRanges {
  /** The whole pointer resolved; otherwise the ranges are its nearest existing ancestor's. */
  exact: boolean;
  value: TextRange;
  key: TextRange | null;
}

export type LocatedRead = { ok: true; handle: number } | { ok: false; message: string; line?: number; column?: number };

export const locatedJson = defineFacade('JSON locating reader', ['libJsonReadLocated', 'libJsonLocate', 'libJsonReleaseLocated'], (core) => ({
  read(text: string): LocatedRead {
    const result = core.callText('libJsonReadLocated', utf8(text));
    if (!result.ok) {
      const { message, line, column } = inputError(result.error);
      return { ok: false, message, line, column };
    }
    return { ok: true, handle: (JSON.parse(result.value) as { doc: number }).doc };
  },
  locate(handle: number, pointer: string): PointerRanges | null {
    const result = core.callText('libJsonLocate', handle, pointer);
    if (!result.ok) return null;
    const answer = JSON.parse(result.value) as { exact: number; start: number; end: number; keyStart: number | null; keyEnd: number | null };
    return {
      exact: answer.exact === 1,
      value: { start: answer.start, end: answer.end },
      key: answer.keyStart === null || answer.keyEnd === null ? null : { start: answer.keyStart, end: answer.keyEnd },
    };
  },
  release(handle: number): void {
    core.callNumber('libJsonReleaseLocated', handle);
  },
}));

export type LocatedJson = ReturnType<typeof locatedJson>;
