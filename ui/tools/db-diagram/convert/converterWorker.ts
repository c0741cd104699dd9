/// <reference lib="webworker" />
// The SQL converter off the page: large scripts take long, and only ending the
// worker stops the library. The library loads on the first request.
import type { NumberedMessage, NumberedReply } from '../../../lib/worker/killableWorker';
import { conversionErrors, endWithLineFeed, NO_TABLES, type Conversion } from './sqlText';

export type ConverterRequest = { op: 'import' | 'export'; text: string; dialect: string };
export type ConverterReply = Conversion | { unavailable: true };

type Library = typeof import('@dbml/core');
let library: Promise<Library> | null = null;

const scope = self as unknown as DedicatedWorkerGlobalScope;
scope.onmessage = async (event: MessageEvent<NumberedMessage<ConverterRequest>>) => {
  const { id, op, text, dialect } = event.data;
  let result: ConverterReply;
  let loaded: Library | null = null;
  try {
    library ??= import('@dbml/core');
    loaded = await library;
  } catch (error) {
    console.error('Failed to load the SQL converter', error);
    library = null;
  }
  if (!loaded) {
    result = { unavailable: true };
  } else {
    try {
      if (op === 'import') {
        const dbml = loaded.importer.import(text, dialect as 'postgres');
        result = dbml.trim() === '' ? { errors: [{ message: NO_TABLES, line: 0, column: 0 }] } : { text: endWithLineFeed(dbml) };
      } else {
        result = { text: endWithLineFeed(loaded.exporter.export(text, dialect as 'postgres')) };
      }
    } catch (error) {
      result = { errors: conversionErrors(error) };
    }
  }
  scope.postMessage({ id, result } satisfies NumberedReply<ConverterReply>);
};
