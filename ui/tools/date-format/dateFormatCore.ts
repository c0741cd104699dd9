// Date Format Translator's typed call into the core (core/tools/date-format/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';
import type { DateFormatTasks } from './dateFormatWorker';

export const DIALECTS = [
  { id: 'go', label: 'Go' },
  { id: 'c', label: 'C strftime' },
  { id: 'python', label: 'Python strftime' },
  { id: 'ruby', label: 'Ruby strftime' },
  { id: 'java', label: 'Java / Kotlin / Swift' },
  { id: 'datefns', label: 'date-fns' },
  { id: 'moment', label: 'Moment.js / Day.js' },
  { id: 'php', label: 'PHP date()' },
  { id: 'dotnet', label: '.NET' },
] as const;
export type DialectId = (typeof DIALECTS)[number]['id'];
export const dialectLabel = (id: string) => DIALECTS.find((dialect) => dialect.id === id)?.label ?? id;

/** One moment broken down for the previews: in local time, or UTC with the switch. */
export interface PreviewTime {
  year: number;
  month: number;
  day: number;
  hour: number;
  minute: number;
  second: number;
  millisecond: number;
  offsetMinutes: number;
  epochMs: number;
  zoneAbbr: string;
  zoneId: string;
}

export interface TokenRow {
  src: string;
  meaning: string;
  literal: boolean;
}

export interface DialectRow {
  dialect: DialectId;
  label: string;
  text: string;
  warnings: string[];
  preview: string;
}

export interface Translation {
  dialect: DialectId;
  detected: boolean;
  parts: TokenRow[];
  /** How many parts the format has when `parts` holds only the first of them. */
  partCount?: number;
  warnings: string[];
  rows: DialectRow[];
}

export interface TranslateRequest {
  format: string;
  source: DialectId | 'auto';
  time: PreviewTime;
}

export const dateFormatCore = defineFacade('Date Format Translator', ['dateFormatTranslate'], (core) => ({
  translate({ format, source, time }: TranslateRequest): Translation {
    const result = core.callText(
      'dateFormatTranslate',
      format,
      source,
      time.year,
      time.month,
      time.day,
      time.hour,
      time.minute,
      time.second,
      time.millisecond,
      time.offsetMinutes,
      time.epochMs,
      time.zoneAbbr,
      time.zoneId,
    );
    if (!result.ok) throw new Error(inputError(result.error).message);
    const raw = JSON.parse(result.value) as Omit<Translation, 'detected' | 'parts'> & {
      detected: number;
      parts: (Omit<TokenRow, 'literal'> & { literal: number })[];
    };
    return {
      ...raw,
      detected: raw.detected === 1,
      parts: raw.parts.map((part) => ({ ...part, literal: part.literal === 1 })),
    };
  },
}));

/**
 * A pasted list can read as hundreds of thousands of tokens; copying them all to the page
 * would cost it more than the table can show, so the worker sends the first of them.
 */
export const TOKENS_SENT = 10_000;

export function firstTokens(translation: Translation): Translation {
  const { parts } = translation;
  return parts.length <= TOKENS_SENT ? translation : { ...translation, parts: parts.slice(0, TOKENS_SENT), partCount: parts.length };
}

/** Formats longer than this (a pasted list, not a format) are translated in the worker. */
export const OFF_PAGE_CHARACTERS = 10_000;

/** Formats are short, so on the page; a long paste goes to the view's worker. */
export const TRANSLATE_TASK: CoreTask<TranslateRequest, Translation, TranslateRequest, DateFormatTasks> = {
  page: (core, request) => dateFormatCore(core).translate(request),
  offPage: (request) => request.format.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./dateFormatWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'translate', args: [request] }),
  },
  timeoutMs: 30_000,
};
