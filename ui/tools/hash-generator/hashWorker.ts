// Hashes its share of each run off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { hashTasks } from './hashTasks';

serveTasks(hashTasks);
