/// <reference lib="webworker" />
// Counts a long text's characters, words and lines off the interface thread.
import { answerCalls } from '../../lib/worker/answerCalls';
import { textStatistics } from '../../lib/tokens/textStatistics';

answerCalls((text: string) => textStatistics(text), 'Failed to count the text');
