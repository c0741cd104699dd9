/// <reference lib="webworker" />
// Inspects long texts off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { inspect } from './inspection';

serveTasks({ inspect: (text: string) => inspect(text) }, { failureLog: 'Failed to inspect the text' });
