// A TaskWorker for a view's lifetime, for work its clicks start: the worker
// starts on the first call and ends when the view closes.
import { useEffect, useState } from 'react';
import type { TaskMap } from './protocol';
import { TaskWorker, type TaskWorkerOptions } from './taskWorker';

export function useTaskWorker<S extends TaskMap>(start: () => Worker, options?: TaskWorkerOptions): TaskWorker<S> {
  const [worker] = useState(() => new TaskWorker<S>(start, options));
  useEffect(() => () => worker.terminate(), [worker]);
  return worker;
}
