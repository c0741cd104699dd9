import { expect, it } from 'vitest';
import table from '../../../../core/tools/db-diagram/tests/mermaid_round_trip.twin.json';
import { parseSchema, type SchemaModel } from '../model/schemaModel';
import { toMermaid } from './writers';

function modelOf(text: string): SchemaModel {
  const result = parseSchema(text);
  if (!result.model) throw new Error(JSON.stringify(result.errors));
  return result.model;
}

// The core's import (core/tools/db-diagram/mermaid_import) reads each export of this
// table and is tested to give `imported`; here that DBML must read, and where the
// trip closes, export to the same Mermaid text again.
it.each(table.trips)('exports, and reads back the import of, trip %#', ({ dbml, mermaid, imported, closes }) => {
  expect(toMermaid(modelOf(dbml))).toBe(mermaid);
  const again = toMermaid(modelOf(imported));
  if (closes) expect(again).toBe(mermaid);
  else expect(again).not.toBe(mermaid);
});
