// importSql and exportSchema: the DBML converter library in its own worker and
// chunk, started on first use, with a time limit; a failed start is tried again.
// Each dialog owns its converter (useSqlConverter), whose worker ends with it.
import { useEffect, useState } from 'react';
import { CORE_TIMED_OUT } from '../../../lib/core/failure';
import { TaskWorker } from '../../../lib/worker/taskWorker';
import { splitLayout } from '../model/layoutComment';
import type { ConverterRequest, ConverterTasks } from './converterWorker';
import {
  BLANK_SQL,
  CONVERTER_UNAVAILABLE,
  withoutAutoincrement,
  type Conversion,
  type ExportDialect,
  type ImportDialect,
} from './sqlText';

const TIME_LIMIT_MS = 30_000;

export class SqlConverter {
  private readonly worker = new TaskWorker<ConverterTasks>(
    () => new Worker(new URL('./converterWorker.ts', import.meta.url), { type: 'module' }),
    { name: 'SQL converter' },
  );

  importSql(text: string, dialect: ImportDialect): Promise<Conversion> {
    if (text.trim() === '') return Promise.resolve({ errors: [{ message: BLANK_SQL, line: 0, column: 0 }] });
    const sqlite = dialect === 'sqlite';
    return this.convert({ op: 'import', text: sqlite ? withoutAutoincrement(text) : text, dialect: sqlite ? 'postgres' : dialect });
  }

  exportSchema(schemaText: string, dialect: ExportDialect): Promise<Conversion> {
    return this.convert({ op: 'export', text: splitLayout(schemaText).schemaText, dialect });
  }

  terminate(): void {
    this.worker.terminate();
  }

  private convert(request: ConverterRequest): Promise<Conversion> {
    return convert(this.worker, request);
  }
}

/** A converter for the dialog's lifetime: its worker ends when the dialog closes. */
export function useSqlConverter(): SqlConverter {
  const [converter] = useState(() => new SqlConverter());
  useEffect(() => () => converter.terminate(), [converter]);
  return converter;
}

async function convert(worker: TaskWorker<ConverterTasks>, request: ConverterRequest): Promise<Conversion> {
  let settled;
  try {
    settled = await worker.call('convert', [request], { timeoutMs: TIME_LIMIT_MS });
  } catch (error) {
    console.error('Failed to start the SQL converter', error);
    return { errors: [{ message: CONVERTER_UNAVAILABLE, line: 0, column: 0 }] };
  }
  if (!settled.ok) {
    const message = settled.error.failure === 'timed-out' ? CORE_TIMED_OUT : CONVERTER_UNAVAILABLE;
    return { errors: [{ message, line: 0, column: 0 }] };
  }
  const reply = settled.value;
  if ('unavailable' in reply) return { errors: [{ message: CONVERTER_UNAVAILABLE, line: 0, column: 0 }] };
  return reply;
}
