/// <reference lib="webworker" />
// Large schemas are parsed and laid out here, so typing into them stays smooth.
import { serveTasks } from '../../../lib/worker/serveTasks';
import { readText } from './reading';

serveTasks({ read: (text: string) => readText(text) }, { failureLog: 'Failed to read the DBML in the worker' });
