// What a prompt costs at a model's prices, and how dollar amounts are written.
import type { CountBasis } from './estimates';

export interface PriceRow {
  id: string;
  name: string;
  /** US dollars per million input tokens. */
  input: number;
  output: number;
  basis: CountBasis;
}

export interface Cost {
  input: number;
  output: number;
  total: number;
}

export function cost(row: PriceRow, inputTokens: number, outputTokens: number): Cost {
  const input = (inputTokens / 1_000_000) * row.input;
  const output = (outputTokens / 1_000_000) * row.output;
  return { input, output, total: input + output };
}

const SMALLEST = 0.000001;

/** "$1,234.50" from a dollar up; two significant digits below ("$0.0042"); "< $0.000001" for less. */
export function formatDollars(amount: number): string {
  if (!Number.isFinite(amount) || amount <= 0) return '$0.00';
  if (amount >= 1) {
    return `$${amount.toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;
  }
  if (amount < SMALLEST) return '< $0.000001';
  const rounded = Number(amount.toPrecision(2));
  if (rounded >= 1) return '$1.00';
  const decimals = Math.max(2, 1 - Math.floor(Math.log10(rounded)));
  return `$${rounded.toFixed(decimals)}`;
}
