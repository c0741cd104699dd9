// The Date Format Translator's worker: a pasted format of many thousand tokens is read
// and written here, so the page keeps answering.
import { serveCoreTasks, type CoreServed } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { dateFormatCore, firstTokens, type TranslateRequest } from './dateFormatCore';

const handlers = { translate: (core: Core, request: TranslateRequest) => firstTokens(dateFormatCore(core).translate(request)) };
export type DateFormatTasks = CoreServed<typeof handlers>;

serveCoreTasks(handlers);
