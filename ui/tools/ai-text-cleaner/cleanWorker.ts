/// <reference lib="webworker" />
// Cleans long texts off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { clean } from './clean';
import type { CleanOptions } from './options';

serveTasks({ clean: (text: string, options: CleanOptions) => clean(text, options) }, { failureLog: 'Failed to clean the text' });
