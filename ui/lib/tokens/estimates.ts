// Token estimates for model families whose tokenizers are not at hand, derived from the exact
// o200k count (or, for the rule of thumb, from the characters). Factors are kept in hundredths
// and applied in whole numbers: 1.35 has no exact binary form, and count × 1.35 rounded up came
// out one too high for some counts.
import type { TextStatistics } from './textStatistics';

export type EstimateModelId = 'claude' | 'gemini' | 'llama' | 'rule';
export type CountBasis = 'openai' | EstimateModelId;

export interface EstimateModel {
  id: EstimateModelId;
  label: string;
  /** Hundredths: 120 is × 1.2. */
  factor: number;
  low: number;
  high: number;
  method: string;
}

export const ESTIMATE_MODELS: readonly EstimateModel[] = [
  { id: 'claude', label: 'Claude', factor: 120, low: 100, high: 135, method: 'o200k count × 1.2' },
  { id: 'gemini', label: 'Gemini', factor: 100, low: 90, high: 115, method: 'o200k count × 1.0' },
  { id: 'llama', label: 'Llama 3 and later', factor: 110, low: 100, high: 125, method: 'o200k count × 1.1' },
  {
    id: 'rule',
    label: 'Rule of thumb',
    factor: 100,
    low: 75,
    high: 150,
    method: 'ASCII characters ÷ 4, CJK characters × 1, other characters ÷ 2',
  },
];

export const COUNT_BASES: readonly { id: CountBasis; label: string }[] = [
  { id: 'openai', label: 'OpenAI o200k (exact)' },
  { id: 'claude', label: 'Claude (estimate)' },
  { id: 'gemini', label: 'Gemini (estimate)' },
  { id: 'llama', label: 'Llama (estimate)' },
  { id: 'rule', label: 'Rule of thumb (estimate)' },
];

export function isCountBasis(value: unknown): value is CountBasis {
  return COUNT_BASES.some((basis) => basis.id === value);
}

export function basisLabel(basis: CountBasis): string {
  return COUNT_BASES.find((entry) => entry.id === basis)?.label ?? basis;
}

export interface Estimate {
  value: number;
  low: number;
  high: number;
}

function modelOf(id: EstimateModelId): EstimateModel {
  return ESTIMATE_MODELS.find((model) => model.id === id) as EstimateModel;
}

/** Tokens by the rule of thumb: ASCII ÷ 4, CJK × 1, other ÷ 2, rounded up. */
function ruleOfThumb(statistics: TextStatistics): Estimate {
  if (statistics.characters === 0) return { value: 0, low: 0, high: 0 };
  const ascii = statistics.characters - statistics.cjk - statistics.otherNonAscii;
  // In quarters: ascii / 4 + cjk + other / 2 = (ascii + 4 cjk + 2 other) / 4.
  const quarters = ascii + 4 * statistics.cjk + 2 * statistics.otherNonAscii;
  const value = Math.max(1, Math.ceil(quarters / 4));
  return { value, low: Math.floor((value * 3) / 4), high: Math.ceil((value * 3) / 2) };
}

export function estimate(id: EstimateModelId, count: number, statistics: TextStatistics): Estimate {
  if (id === 'rule') return ruleOfThumb(statistics);
  const model = modelOf(id);
  return {
    value: Math.floor((count * model.factor + 50) / 100),
    low: Math.floor((count * model.low) / 100),
    high: Math.ceil((count * model.high) / 100),
  };
}

export function tokensForBasis(basis: CountBasis, count: number, statistics: TextStatistics): number {
  return basis === 'openai' ? count : estimate(basis, count, statistics).value;
}
