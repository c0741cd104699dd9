// One reading of the DBML text: the schema without the positions comment, the
// model or its errors, and every table's position (kept or laid out).
import { placeMissing } from './geometry';
import { splitLayout, type Point } from './layoutComment';
import { parseSchema, type SchemaError, type SchemaModel } from './schemaModel';

export interface Reading {
  text: string;
  schemaText: string;
  warning: string | null;
  model: SchemaModel | null;
  errors: SchemaError[];
  /** Positions for every table of the model (empty when the text has errors). */
  placed: Map<string, Point>;
}

export function readText(text: string): Reading {
  const split = splitLayout(text);
  const result = parseSchema(split.schemaText);
  return {
    text,
    schemaText: split.schemaText,
    warning: split.warning,
    model: result.model ?? null,
    errors: result.errors ?? [],
    placed: result.model ? placeMissing(result.model, split.positions) : new Map(),
  };
}
