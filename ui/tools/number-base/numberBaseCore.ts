// Number Base's typed calls into the core (core/tools/number-base/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type InputMode = 'auto' | '2' | '8' | '10' | '16' | 'custom' | 'roman';
export type Width = 8 | 16 | 32 | 64;

export interface ValueRow {
  label: string;
  /** What the copy button copies; empty when there is nothing to copy. */
  digits: string;
  /** The digits grouped when asked, or the row's sentence. */
  shown: string;
}

export interface FixedWidthView {
  rows: ValueRow[];
  /** The unsigned pattern, most significant bit first. */
  bits: string;
  setBits: string;
  byteSwapped: ValueRow;
}

export interface NumberView {
  sentence: string;
  source: 'literal' | 'expression' | 'roman';
  rows: ValueRow[];
  fixed: FixedWidthView | null;
}

export type ReadResult = { ok: true; view: NumberView } | { ok: false; message: string };

export interface ReadRequest {
  text: string;
  mode: InputMode;
  /** The custom base, 0 while its field is not a base from 2 to 36. */
  customBase: number;
  width: Width;
  group: boolean;
}

export interface FlipRequest {
  text: string;
  mode: InputMode;
  customBase: number;
  width: Width;
  bit: number;
}

export interface FlippedInput {
  text: string;
  switchedToAuto: boolean;
}

/** The binding's input kind (0 Auto, 1 a fixed base, 2 Roman) and base. */
function inputKind(mode: InputMode, customBase: number): [number, number] {
  if (mode === 'auto') return [0, 10];
  if (mode === 'roman') return [2, 10];
  return [1, mode === 'custom' ? customBase : Number(mode)];
}

export const numberBaseCore = defineFacade('Number Base', ['numberBaseRead', 'numberBaseFlip'], (core) => ({
  read(request: ReadRequest): ReadResult {
    const [kind, base] = inputKind(request.mode, request.customBase);
    const result = core.callText('numberBaseRead', request.text, kind, base, request.customBase, request.width, request.group ? 1 : 0);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    return { ok: true, view: JSON.parse(result.value) as NumberView };
  },
  flip(request: FlipRequest): FlippedInput | null {
    const [kind, base] = inputKind(request.mode, request.customBase);
    const result = core.callText('numberBaseFlip', request.text, kind, base, request.width, request.bit);
    if (!result.ok) {
      inputError(result.error);
      return null;
    }
    const answer = JSON.parse(result.value) as { text: string; switchedToAuto: number };
    return { text: answer.text, switchedToAuto: answer.switchedToAuto === 1 };
  },
}));

/** Longer inputs (a pasted expression of thousands of characters) are read in the worker. */
export const WORKER_INPUT = 4096;
const TIME_LIMIT_MS = 10_000;

export const READ_TASK: CoreTask<ReadRequest, ReadResult> = {
  page: (core, request) => numberBaseCore(core).read(request),
  worker: {
    start: () => new Worker(new URL('./numberBaseWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'read', args: [request] }),
  },
  offPage: (request) => request.text.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
