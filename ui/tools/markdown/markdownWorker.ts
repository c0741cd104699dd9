/// <reference lib="webworker" />
// Renders long documents off the interface thread; the page ends a run that takes too long.
import { renderMarkdownBlocks } from '../../lib/markdown/renderMarkdown';
import { answerCalls } from '../../lib/worker/answerCalls';

answerCalls((text: string) => renderMarkdownBlocks(text), 'Failed to render the Markdown');
