/// <reference lib="webworker" />
// Renders long documents off the interface thread; the page ends a run that takes too long.
import { renderMarkdown } from '../../lib/markdown/renderMarkdown';
import { answerCalls } from '../../lib/worker/answerCalls';

answerCalls((text: string) => renderMarkdown(text), 'Failed to render the Markdown');
