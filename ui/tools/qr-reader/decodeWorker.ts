// Decodes off the page, so that a large photo never freezes the view; the page ends
// this worker when a decode takes too long or a newer image arrives.
import { serveTasks } from '../../lib/worker/serveTasks';
import { decodeQr } from './decodeQr';

const tasks = { decode: decodeQr };
export type DecodeTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to decode the image' });
