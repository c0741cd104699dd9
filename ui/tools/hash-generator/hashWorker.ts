/// <reference lib="webworker" />
// Hashes its share of each run off the interface thread.
import type { WorkerRequest } from './workerProtocol';
import { createWorkerRuntime } from './workerRuntime';

const scope = self as unknown as DedicatedWorkerGlobalScope;
const handle = createWorkerRuntime((message) => scope.postMessage(message));
scope.onmessage = (event: MessageEvent<WorkerRequest>) => void handle(event.data);
