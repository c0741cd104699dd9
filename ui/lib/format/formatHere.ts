// Formatting in the calling thread: the libraries for beautifying, each loaded on
// first use (a failed load is tried again next time), the core for minifying.
// The page never calls this directly; it runs in the format worker.
import { loadOnce } from '../async/loadOnce';
import type { Core } from '../core/loadCore';
import { defineFacade, inputError } from '../core/facade';
import {
  beautifierOptions,
  MINIFY_LANGUAGE_NUMBER,
  sqlFailureMessage,
  sqlFormatterOptions,
  type FormatOptions,
  type FormatResult,
} from './options';

const minifier = defineFacade('Code Formatter', ['codeFormatterMinify'], (core) => ({
  minify(language: number, text: string): FormatResult {
    const result = core.callText('codeFormatterMinify', language, text);
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
}));

const loadBeautifier = loadOnce(() => import('js-beautify').then((module) => module.default ?? module));
const loadSqlFormatter = loadOnce(() => import('sql-formatter'));

export async function formatHere(text: string, options: FormatOptions, core: () => Promise<Core>): Promise<FormatResult> {
  if (text.trim() === '') return { ok: true, text: '' };
  const { language, mode, indent } = options;
  if (mode === 'minify') return minifier(await core()).minify(MINIFY_LANGUAGE_NUMBER[language], text);
  if (language === 'sql') {
    const { format } = await loadSqlFormatter();
    try {
      return { ok: true, text: format(text, sqlFormatterOptions(options.dialect ?? 'sql', indent) as never) };
    } catch (error) {
      return { ok: false, message: sqlFailureMessage(error) };
    }
  }
  const beautify = await loadBeautifier();
  const settings = beautifierOptions(language, indent);
  const run = language === 'javascript' ? beautify.js : language === 'css' ? beautify.css : beautify.html;
  return { ok: true, text: run(text, settings) };
}
