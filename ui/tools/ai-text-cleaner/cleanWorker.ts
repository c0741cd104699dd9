/// <reference lib="webworker" />
// Cleans long texts off the interface thread.
import { answerCalls } from '../../lib/worker/answerCalls';
import { clean } from './clean';
import type { CleanOptions } from './options';

answerCalls((text: string, options: CleanOptions) => clean(text, options), 'Failed to clean the text');
