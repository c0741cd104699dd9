// Inspects the settled text: texts over the threshold in a worker with a time limit.
import { useCoreTask, type CoreTask, type CoreTaskState } from '../../lib/core/useCoreTask';
import { inspect, type Inspection } from './inspection';
import type { InspectionTasks } from './inspectionWorker';

export const WORKER_THRESHOLD = 20_000;

export type InspectionState = CoreTaskState<Inspection>;

const inspection: CoreTask<string, Inspection, string, InspectionTasks> = {
  onPage: (text) => inspect(text),
  offPage: (text) => text.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./inspectionWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'inspect', args: [text] }),
    core: false,
  },
  timeoutMs: 60_000,
};

export function useInspection(text: string): InspectionState {
  return useCoreTask(text === '' ? null : text, inspection);
}
