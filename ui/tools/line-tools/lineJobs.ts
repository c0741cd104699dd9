// Process and Compare as jobs that run on the page or, for large lists, in the
// Line Tools worker.
import { compareLists, type CompareResult } from './compareLists';
import type { CompareOptions, ProcessOptions } from './options';
import { processLines, type ProcessOutcome } from './processLines';
import { cryptoRandomInt } from './randomInt';

export type LineJob =
  | { kind: 'process'; text: string; options: ProcessOptions; matching?: number[] }
  | { kind: 'compare'; a: string; b: string; options: CompareOptions };

export type LineJobResult = ProcessOutcome | { ok: true; compared: CompareResult };

export function runLineJob(job: LineJob): LineJobResult {
  return job.kind === 'process'
    ? processLines(job.text, job.options, cryptoRandomInt(), job.matching)
    : { ok: true, compared: compareLists(job.a, job.b, job.options) };
}

/** The size from which a job leaves the page's thread. */
export const OFF_PAGE_CHARACTERS = 100_000;

export const jobSize = (job: LineJob) => (job.kind === 'process' ? job.text.length : job.a.length + job.b.length);
