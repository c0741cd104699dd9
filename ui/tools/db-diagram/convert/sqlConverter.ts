// importSql and exportSchema: the DBML converter library in its own worker and
// chunk, started on first use, with a time limit; a failed start is tried again.
import { CORE_TIMED_OUT } from '../../../lib/core/failure';
import { KillableWorker } from '../../../lib/worker/killableWorker';
import { splitLayout } from '../model/layoutComment';
import type { ConverterReply, ConverterRequest } from './converterWorker';
import {
  BLANK_SQL,
  CONVERTER_UNAVAILABLE,
  withoutAutoincrement,
  type Conversion,
  type ExportDialect,
  type ImportDialect,
} from './sqlText';

const TIME_LIMIT_MS = 30_000;

let worker: KillableWorker<ConverterRequest, ConverterReply> | null = null;

function converter() {
  worker ??= new KillableWorker(
    () => new Worker(new URL('./converterWorker.ts', import.meta.url), { type: 'module' }),
    (message) => console.error('Failed to run the SQL converter', message),
  );
  return worker;
}

async function convert(request: ConverterRequest): Promise<Conversion> {
  let settled;
  try {
    settled = await converter().call(request, { timeoutMs: TIME_LIMIT_MS });
  } catch (error) {
    console.error('Failed to start the SQL converter', error);
    return { errors: [{ message: CONVERTER_UNAVAILABLE, line: 0, column: 0 }] };
  }
  if (!settled.ok) {
    const message = settled.reason === 'timed-out' ? CORE_TIMED_OUT : CONVERTER_UNAVAILABLE;
    return { errors: [{ message, line: 0, column: 0 }] };
  }
  const reply = settled.value;
  if ('unavailable' in reply) return { errors: [{ message: CONVERTER_UNAVAILABLE, line: 0, column: 0 }] };
  return reply;
}

export function importSql(text: string, dialect: ImportDialect): Promise<Conversion> {
  if (text.trim() === '') return Promise.resolve({ errors: [{ message: BLANK_SQL, line: 0, column: 0 }] });
  const sqlite = dialect === 'sqlite';
  return convert({ op: 'import', text: sqlite ? withoutAutoincrement(text) : text, dialect: sqlite ? 'postgres' : dialect });
}

export function exportSchema(schemaText: string, dialect: ExportDialect): Promise<Conversion> {
  return convert({ op: 'export', text: splitLayout(schemaText).schemaText, dialect });
}
