// formatCode: the one entry for beautifying and minifying code, used by the Code
// Formatter and the XML Inspector. The work runs in a worker: a newer request ends
// a run still going, and a run past the time limit is stopped.
import { CORE_CANCELLED, CORE_CRASHED, CORE_TIMED_OUT } from '../core/failure';
import { KillableWorker } from '../worker/killableWorker';
import type { FormatRequest } from './formatWorker';
import type { FormatOptions, FormatResult } from './options';

export type { FormatIndent, FormatLanguage, FormatMode, FormatOptions, FormatResult, SqlDialect } from './options';

const TIME_LIMIT_MS = 30_000;

const STOPPED = { 'timed-out': CORE_TIMED_OUT, crashed: CORE_CRASHED, cancelled: CORE_CANCELLED } as const;

let worker: KillableWorker<FormatRequest, FormatResult> | null = null;

function formatWorker(): KillableWorker<FormatRequest, FormatResult> {
  worker ??= new KillableWorker(
    () => new Worker(new URL('./formatWorker.ts', import.meta.url), { type: 'module' }),
    (message) => console.error('Failed to run the format worker', message),
  );
  return worker;
}

/** Blank text gives an empty result; a failure is a value with its message. */
export async function formatCode(text: string, options: FormatOptions): Promise<FormatResult> {
  if (text.trim() === '') return { ok: true, text: '' };
  const runner = formatWorker();
  // Only the newest request matters: end the older run rather than wait for it.
  if (runner.busy) runner.terminate();
  const settled = await runner.call({ text, options }, { timeoutMs: TIME_LIMIT_MS });
  return settled.ok ? settled.value : { ok: false, message: STOPPED[settled.reason] };
}
