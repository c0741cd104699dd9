// The user's price table: reading it from JSON (import and storage), writing it, and keeping
// it in local storage.
import { readStored, writeStored } from '../storage';
import type { PriceRow } from './cost';
import { COUNT_BASES, isCountBasis } from './estimates';

export const PRICE_TABLE_KEY = 'brambix-token-counter-prices';
export const MAX_PRICE_ROWS = 200;
export const MAX_MODEL_NAME = 100;
export const MAX_PRICE = 1_000_000;

export const TABLE_FULL = 'The table can hold up to 200 models.';

export type PriceTableRead = { ok: true; rows: PriceRow[] } | { ok: false; message: string };

function newRowId(): string {
  return crypto.randomUUID();
}

function isPrice(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value) && value >= 0 && value <= MAX_PRICE;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function modelsOf(parsed: unknown): unknown[] | null {
  if (Array.isArray(parsed)) return parsed;
  if (isRecord(parsed) && Array.isArray(parsed.models)) return parsed.models;
  return null;
}

function readModel(model: unknown, n: number): PriceRow | string {
  if (!isRecord(model)) return `Model ${n} is not an object.`;
  const name = typeof model.name === 'string' ? model.name.trim() : '';
  if (name === '') return `Model ${n} needs a name.`;
  if (name.length > MAX_MODEL_NAME) return `Model ${n} has a name longer than 100 characters.`;
  if (!isPrice(model.input)) return `Model ${n} needs an input price of 0 or more.`;
  if (!isPrice(model.output)) return `Model ${n} needs an output price of 0 or more.`;
  if (model.basis !== undefined && !isCountBasis(model.basis)) {
    return `Model ${n} has an unknown basis. Use one of: ${COUNT_BASES.map((basis) => basis.id).join(', ')}.`;
  }
  return { id: newRowId(), name, input: model.input, output: model.output, basis: model.basis ?? 'openai' };
}

export function parsePriceTable(text: string): PriceTableRead {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return { ok: false, message: 'The text is not valid JSON.' };
  }
  const models = modelsOf(parsed);
  if (!models) return { ok: false, message: 'Expected a "models" array.' };
  if (models.length > MAX_PRICE_ROWS) return { ok: false, message: TABLE_FULL };
  const rows: PriceRow[] = [];
  for (let index = 0; index < models.length; index++) {
    const row = readModel(models[index], index + 1);
    if (typeof row === 'string') return { ok: false, message: row };
    rows.push(row);
  }
  return { ok: true, rows };
}

/** The stored and exported text: version 1, two-space indentation. */
export function priceTableText(rows: readonly PriceRow[]): string {
  const models = rows.map(({ name, input, output, basis }) => ({ name, input, output, basis }));
  return JSON.stringify({ version: 1, unit: 'USD per 1M tokens', models }, null, 2);
}

/** The stored table; missing, unreadable or invalid gives an empty one. */
export function loadPriceTable(): PriceRow[] {
  const text = readStored(PRICE_TABLE_KEY);
  if (text === null) return [];
  const read = parsePriceTable(text);
  return read.ok ? read.rows : [];
}

export function savePriceTable(rows: readonly PriceRow[]): void {
  writeStored(PRICE_TABLE_KEY, priceTableText(rows));
}
