// The Token Counter's own sentences and the text it copies.
import type { FaqItem } from '../../widgets';
import { countedWord } from '../../lib/countedWord';
import { contextUse, type Estimate, type EstimateModelId, type TextStatistics } from '../../lib/tokens';

export const COUNTING = 'Counting…';
export const TEXT_PLACEHOLDER = 'Paste a prompt or document to count its tokens';
export const PRICE_JSON_PLACEHOLDER = '{ "models": [{ "name": "my-model", "input": 2.5, "output": 10 }] }';

export function statusText(
  count: number | null,
  pending: boolean,
  statistics: TextStatistics | null,
  failed: boolean,
): string {
  if (!statistics) return pending ? COUNTING : 'Ready';
  // Without the tokenizer only the characters can be told.
  if (failed) return countedWord(statistics.characters, 'character');
  if (pending || count === null) return COUNTING;
  return `${countedWord(count, 'token')} (o200k) · ${countedWord(statistics.characters, 'character')}`;
}

export function estimateText({ value, low, high }: Estimate): string {
  const approx = `≈ ${value.toLocaleString()}`;
  return value > 0 ? `${approx} (${low.toLocaleString()} to ${high.toLocaleString()})` : approx;
}

function percentText(percent: number): string {
  const decimals = percent > 0 && percent < 10 ? 1 : 0;
  return percent.toLocaleString(undefined, { minimumFractionDigits: decimals, maximumFractionDigits: decimals });
}

/** "1,200 of 8,192 tokens (14.6%) · 6,992 tokens left", with the singular for one token. */
export function contextLine(used: number, size: number): string {
  const { percent, remaining, over } = contextUse(used, size);
  const rest = over ? `Over the limit by ${countedWord(-remaining, 'token')}` : `${countedWord(remaining, 'token')} left`;
  return `${used.toLocaleString()} of ${size.toLocaleString()} tokens (${percentText(percent)}%) · ${rest}`;
}

export function countsJson(
  count: number,
  estimates: Record<EstimateModelId, Estimate>,
  statistics: TextStatistics,
): string {
  return JSON.stringify(
    {
      o200kTokens: count,
      estimates: {
        claude: estimates.claude.value,
        gemini: estimates.gemini.value,
        llama: estimates.llama.value,
        rule: estimates.rule.value,
      },
      characters: statistics.characters,
      words: statistics.words,
      lines: statistics.lines,
      utf8Bytes: statistics.bytes,
    },
    null,
    2,
  );
}

/** A positive whole number from a field, else 0. */
export function wholeNumber(text: string): number {
  const value = Number(text);
  return text.trim() !== '' && Number.isInteger(value) && value > 0 ? value : 0;
}

export const TOKEN_COUNTER_FAQ: readonly FaqItem[] = [
  {
    q: 'Which counts are exact and which are estimates?',
    a:
      'The OpenAI count is exact for GPT-4o and newer models, which use the o200k_base encoding. The tool runs that tokenizer on your device. Claude, Gemini and Llama tokenizers are not public or not bundled, so their counts are estimates and show "≈ estimate".',
  },
  {
    q: 'How are the estimates made?',
    a:
      'Claude is the o200k count × 1.2 (range × 1.0 to × 1.35). Gemini is × 1.0 (range × 0.9 to × 1.15). Llama 3 and later is × 1.1 (range × 1.0 to × 1.25). The rule of thumb is ASCII characters ÷ 4, plus 1 token for each CJK character and 1 token for each 2 other characters. These ratios are averages for English prose and code. Other languages can fall outside the range. Use the provider\'s own token counter when you need an exact number.',
  },
  {
    q: 'Why are model prices not built in?',
    a:
      'Prices change often and the app works offline, so built-in prices would go out of date without notice. Add each model and its price per million tokens from the provider\'s pricing page. The table stays on this device. Use Export JSON to share one table with your team.',
  },
  {
    q: 'Is my text sent anywhere?',
    a:
      'No. Counting, estimates and costs are calculated on your device. The tool makes no network requests, and the text is not saved. Only the price table is saved, in this app\'s local storage.',
  },
];
