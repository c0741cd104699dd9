// The SQL converter's side that runs on the page: dialects, the SQLite keyword
// removal, and turning the converter's failures into the dialog's errors.
export type ImportDialect = 'postgres' | 'mysql' | 'mssql' | 'snowflake' | 'sqlite';
export type ExportDialect = 'postgres' | 'mysql' | 'mssql' | 'oracle';

export interface ConversionError {
  message: string;
  /** From 1, or 0 when unknown. */
  line: number;
  column: number;
}

export type Conversion = { text: string; errors?: undefined } | { errors: ConversionError[]; text?: undefined };

export const SQL_NOT_VALID = 'The SQL is not valid.';
export const CONVERTER_UNAVAILABLE = 'Could not load the SQL converter. Try again.';
export const NO_TABLES = 'The SQL has no CREATE TABLE statements.';
export const BLANK_SQL = 'Paste CREATE TABLE statements to import.';

/**
 * SQLite's AUTOINCREMENT removed where it is a keyword, so the text reads as
 * PostgreSQL; the word inside strings, quoted names and comments stays.
 */
export function withoutAutoincrement(sql: string): string {
  let out = '';
  let index = 0;
  const word = /^autoincrement(?![A-Za-z0-9_$])/i;
  while (index < sql.length) {
    const char = sql[index];
    const next = sql[index + 1];
    let end = -1;
    if (char === "'" || char === '"' || char === '`') {
      end = index + 1;
      while (end < sql.length) {
        if (sql[end] === char) {
          if (sql[end + 1] === char) end += 2;
          else break;
        } else end += 1;
      }
      end = Math.min(sql.length, end + 1);
    } else if (char === '[') {
      const close = sql.indexOf(']', index);
      end = close === -1 ? sql.length : close + 1;
    } else if (char === '-' && next === '-') {
      const feed = sql.indexOf('\n', index);
      end = feed === -1 ? sql.length : feed;
    } else if (char === '/' && next === '*') {
      const close = sql.indexOf('*/', index + 2);
      end = close === -1 ? sql.length : close + 2;
    }
    if (end !== -1) {
      out += sql.slice(index, end);
      index = end;
      continue;
    }
    if (!/[A-Za-z0-9_$]/.test(sql[index - 1] ?? '') && word.test(sql.slice(index, index + 14))) {
      index += 'autoincrement'.length;
      continue;
    }
    out += char;
    index += 1;
  }
  return out;
}

const cut = (text: string) => (text.length > 160 ? `${text.slice(0, 160)}…` : text);

interface Diagnostic {
  text?: unknown;
  message?: unknown;
  location?: { start?: { line?: number; column?: number } };
}

/** The converter's failure as errors: one per diagnostic, or its message. */
export function conversionErrors(failure: unknown): ConversionError[] {
  const diags = (failure as { diags?: unknown } | null)?.diags;
  if (Array.isArray(diags) && diags.length > 0) {
    return diags.map((diag: Diagnostic) => {
      const raw = typeof diag.text === 'string' && diag.text ? diag.text : typeof diag.message === 'string' && diag.message ? diag.message : SQL_NOT_VALID;
      const expecting = raw.indexOf(' expecting {');
      const message = cut(expecting === -1 ? raw : raw.slice(0, expecting));
      return { message, line: diag.location?.start?.line ?? 0, column: diag.location?.start?.column ?? 0 };
    });
  }
  const message = failure instanceof Error && failure.message ? failure.message : (failure as { message?: unknown } | null)?.message;
  return [{ message: typeof message === 'string' && message ? cut(message) : SQL_NOT_VALID, line: 0, column: 0 }];
}

export const errorText = (error: ConversionError) =>
  error.line > 0 ? `Line ${error.line}, column ${Math.max(1, error.column)}: ${error.message}` : error.message;

/** Trailing whitespace as one line feed. */
export const endWithLineFeed = (text: string) => `${text.trimEnd()}\n`;
