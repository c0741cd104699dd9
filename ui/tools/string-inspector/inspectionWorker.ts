/// <reference lib="webworker" />
// Inspects long texts off the interface thread.
import { answerCalls } from '../../lib/worker/answerCalls';
import { inspect } from './inspection';

answerCalls((text: string) => inspect(text), 'Failed to inspect the text');
