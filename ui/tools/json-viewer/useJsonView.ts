// The viewer's work through the compute hook: a small input is read and rendered on
// the page, in the frame of the keystroke; a large one in the viewer's worker, with
// its output moved to the page when done, while the status line shows it working.
import { useEffect, useMemo } from 'react';
import { useCoreTask, type CoreTask, type CoreTaskState } from '../../lib/core/useCoreTask';
import { LARGE_INPUT, type OutputMode } from './options';
import { JsonSession, receiveView, viewJson, type JsonView, type ViewRequest, type WorkerView } from './jsonView';

/**
 * Inputs longer than this (UTF-16 code units) are read and rendered in the worker.
 * Reading and formatting cost about 17 ms a megabyte on the page (bench/json_core_wasm.mjs:
 * encode, read and render of 49.5 MB take 860 ms), so a megabyte keeps the page's task
 * well under 100 ms with the view's own rendering on top, on a slow machine too.
 */
export const WORKER_INPUT = 1_000_000;
/** A read and render that runs longer than this is stopped (50 MB takes a few seconds). */
export const WORKER_TIME_LIMIT_MS = 60_000;

let lastSourceId = 0;
// A new number for each new text, so the worker can tell a text it has read already.
const idFor = (_text: string) => ++lastSourceId;

export function useJsonView(source: string, mode: OutputMode, indent: string, query: string): CoreTaskState<JsonView> {
  const session = useMemo(() => new JsonSession(), []);
  useEffect(() => () => session.drop(), [session]);

  const sourceId = useMemo(() => idFor(source), [source]);
  const request = useMemo<ViewRequest | null>(
    () =>
      source.trim() === ''
        ? null
        : { sourceId, text: source, mode, indent, query, completions: source.length <= LARGE_INPUT },
    [sourceId, source, mode, indent, query],
  );

  const task = useMemo<CoreTask<ViewRequest, JsonView>>(
    () => ({
      page: (core, input) => viewJson(core, session, input),
      worker: {
        start: () => new Worker(new URL('./jsonWorker.ts', import.meta.url), { type: 'module' }),
        request: (input) => ({ name: 'view', args: [input] }),
        receive: (answer) => receiveView(answer as WorkerView),
      },
      offPage: (input) => input.text.length > WORKER_INPUT,
      timeoutMs: WORKER_TIME_LIMIT_MS,
      release: (view) => view.release(),
    }),
    [session],
  );
  return useCoreTask(request, task);
}
