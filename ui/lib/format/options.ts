// The formatter's options and how they map onto the two libraries' own.
import type { BeautifyOptions } from 'js-beautify';

export type FormatLanguage = 'html' | 'css' | 'javascript' | 'xml' | 'sql';
export type FormatMode = 'beautify' | 'minify';
export type FormatIndent = '2' | '4' | 'tab';
export type SqlDialect = 'sql' | 'postgresql' | 'mysql' | 'sqlite';

export interface FormatOptions {
  language: FormatLanguage;
  mode: FormatMode;
  indent: FormatIndent;
  dialect?: SqlDialect;
}

export type FormatResult = { ok: true; text: string } | { ok: false; message: string };

/** The order the core numbers its minifiers (core/tools/code-formatter/minify.h). */
export const MINIFY_LANGUAGE_NUMBER: Record<FormatLanguage, number> = { css: 0, html: 1, xml: 2, sql: 3, javascript: 4 };

export const SQL_PARSE_FAILED = 'Could not parse the SQL.';

export function beautifierOptions(language: Exclude<FormatLanguage, 'sql'>, indent: FormatIndent): BeautifyOptions {
  const tab = indent === 'tab';
  const common: BeautifyOptions = {
    indent_size: tab ? 1 : Number(indent),
    indent_char: tab ? '\t' : ' ',
    indent_with_tabs: tab,
    end_with_newline: false,
    preserve_newlines: true,
    max_preserve_newlines: 2,
  };
  if (language === 'html') return { ...common, indent_inner_html: false, wrap_line_length: 0 };
  if (language === 'xml') return { ...common, inline: [], unformatted: [], content_unformatted: [], wrap_line_length: 0 };
  return common;
}

/** sql-formatter's language names for the dialects. */
const SQL_LANGUAGE: Record<SqlDialect, string> = { sql: 'sql', postgresql: 'postgresql', mysql: 'mysql', sqlite: 'sqlite' };

export function sqlFormatterOptions(dialect: SqlDialect, indent: FormatIndent) {
  return {
    language: SQL_LANGUAGE[dialect],
    tabWidth: indent === 'tab' ? 2 : Number(indent),
    useTabs: indent === 'tab',
  } as const;
}

/** The first line of a failure's message, or the fixed sentence when it has none. */
export function sqlFailureMessage(error: unknown): string {
  const message = error instanceof Error ? error.message : '';
  const first = message.split('\n')[0]?.trim() ?? '';
  return first || SQL_PARSE_FAILED;
}
