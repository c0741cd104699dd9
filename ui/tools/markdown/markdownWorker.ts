/// <reference lib="webworker" />
// Renders long documents off the interface thread; the page ends a run that takes too long.
import { renderMarkdownBlocks } from '../../lib/markdown/renderMarkdown';
import { serveTasks } from '../../lib/worker/serveTasks';

const tasks = { render: (text: string) => renderMarkdownBlocks(text) };
export type MarkdownTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to render the Markdown' });
