// Cron Calculator's typed calls into the core (core/tools/cron-calculator/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { WallClock } from '../../lib/time';

export interface FieldRow {
  label: string;
  token: string;
  meaning: string;
  values: string;
  failing: boolean;
}

export interface CronAnalysis {
  expression: string;
  command: string | null;
  timeZone: string | null;
  aws: boolean;
  ok: boolean;
  error: string | null;
  sentence: string;
  readAs: string;
  hasSeconds: boolean;
  rows: FieldRow[];
}

/** The visual builder's modes, numbered as core/tools/cron-calculator/analysis.h numbers them. */
export const BUILDER_MODES = ['custom', 'every', 'specific', 'range', 'interval'] as const;
export type BuilderMode = (typeof BUILDER_MODES)[number];

export type BuilderOutcome = { ok: true; line: string } | { ok: false; message: string };

interface RawAnalysis extends Omit<CronAnalysis, 'aws' | 'ok' | 'hasSeconds' | 'rows'> {
  aws: number;
  ok: number;
  hasSeconds: number;
  rows: (Omit<FieldRow, 'failing'> & { failing: number })[];
}

export const cronCore = defineFacade(
  'Cron Calculator',
  ['cronAnalyze', 'cronReplaceField', 'cronApplyBuilder', 'cronCandidates'],
  (core) => ({
    analyze(line: string): CronAnalysis {
      const result = core.callText('cronAnalyze', line);
      if (!result.ok) throw new Error(inputError(result.error).message);
      const raw = JSON.parse(result.value) as RawAnalysis;
      return {
        ...raw,
        aws: raw.aws === 1,
        ok: raw.ok === 1,
        hasSeconds: raw.hasSeconds === 1,
        rows: raw.rows.map((row) => ({ ...row, failing: row.failing === 1 })),
      };
    },
    replaceField(line: string, index: number, text: string): string {
      const result = core.callText('cronReplaceField', line, index, text);
      return result.ok ? result.value : line;
    },
    applyBuilder(line: string, index: number, mode: BuilderMode, first: string, second: string): BuilderOutcome {
      const result = core.callText('cronApplyBuilder', line, index, BUILDER_MODES.indexOf(mode), first, second);
      return result.ok ? { ok: true, line: result.value } : { ok: false, message: inputError(result.error).message };
    },
    /** Up to `limit` candidate wall times after `after`; fewer when the walk has ended. */
    candidates(expression: string, aws: boolean, after: WallClock, currentYear: number, limit: number): WallClock[] {
      const { year, month, day, hour, minute, second } = after;
      const result = core.callText(
        'cronCandidates',
        expression,
        aws ? 1 : 0,
        year,
        month,
        day,
        hour,
        minute,
        second,
        currentYear,
        limit,
      );
      if (!result.ok) return [];
      return (JSON.parse(result.value) as number[][]).map(([y, mo, d, h, mi, s]) => ({
        year: y,
        month: mo,
        day: d,
        hour: h,
        minute: mi,
        second: s,
      }));
    },
  }),
);

export type CronCore = ReturnType<typeof cronCore>;
