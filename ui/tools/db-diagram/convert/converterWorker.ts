/// <reference lib="webworker" />
// The SQL converter off the page: large scripts take long, and only ending the
// worker stops the library. The library loads on the first request.
import { serveTasks } from '../../../lib/worker/serveTasks';
import { conversionErrors, endWithLineFeed, NO_TABLES, type Conversion } from './sqlText';

export type ConverterRequest = { op: 'import' | 'export'; text: string; dialect: string };
export type ConverterReply = Conversion | { unavailable: true };

type Library = typeof import('@dbml/core');
let library: Promise<Library> | null = null;

async function convert({ op, text, dialect }: ConverterRequest): Promise<ConverterReply> {
  let loaded: Library;
  try {
    library ??= import('@dbml/core');
    loaded = await library;
  } catch (error) {
    console.error('Failed to load the SQL converter', error);
    library = null;
    return { unavailable: true };
  }
  try {
    if (op === 'import') {
      const dbml = loaded.importer.import(text, dialect as 'postgres');
      return dbml.trim() === '' ? { errors: [{ message: NO_TABLES, line: 0, column: 0 }] } : { text: endWithLineFeed(dbml) };
    }
    return { text: endWithLineFeed(loaded.exporter.export(text, dialect as 'postgres')) };
  } catch (error) {
    return { errors: conversionErrors(error) };
  }
}

const tasks = { convert };
export type ConverterTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to run the SQL converter' });
