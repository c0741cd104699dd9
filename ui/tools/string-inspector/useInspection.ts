// Inspects the settled text: texts over the threshold in a worker with a time limit.
import { usePageOrWorker, type PageOrWorkerState } from '../../lib/worker/usePageOrWorker';
import { inspect, type Inspection } from './inspection';

export const WORKER_THRESHOLD = 20_000;

export type InspectionState = PageOrWorkerState<Inspection>;

const inspection = {
  page: (text: string) => (text === '' ? null : inspect(text)),
  offPage: (text: string) => text.length > WORKER_THRESHOLD,
  startWorker: () => new Worker(new URL('./inspectionWorker.ts', import.meta.url), { type: 'module' }),
  method: 'inspect',
  args: (text: string) => [text],
  timeoutMs: 60_000,
};

export function useInspection(text: string): InspectionState {
  return usePageOrWorker(text, inspection);
}
