// The Mermaid erDiagram import in the core (core/tools/db-diagram/bindings.cpp);
// its DBML is then checked with the schema parser here.
import { defineFacade, inputError } from '../../../lib/core/facade';
import { CORE_UNAVAILABLE } from '../../../lib/core/failure';
import { loadCore } from '../../../lib/core/loadCore';
import { parseSchema } from '../model/schemaModel';
import type { Conversion } from './sqlText';

type Wire = { text: string } | { errors: { message: string; line: number }[] };

export const dbDiagramCore = defineFacade('DB Diagram', ['dbDiagramImportMermaid'], (core) => ({
  importMermaid(text: string): Conversion {
    const result = core.callText('dbDiagramImportMermaid', text);
    if (!result.ok) {
      const { message, line } = inputError(result.error);
      return { errors: [{ message, line: line ?? 0, column: line ? 1 : 0 }] };
    }
    const wire = JSON.parse(result.value) as Wire;
    if ('errors' in wire) return { errors: wire.errors.map((error) => ({ ...error, column: error.line > 0 ? 1 : 0 })) };
    const reading = parseSchema(wire.text);
    if (reading.errors) {
      return { errors: reading.errors.map((error) => ({ ...error, message: `The DBML from the import is not valid: ${error.message}` })) };
    }
    return { text: wire.text };
  },
}));

/** The import on the page's core, loaded (or loaded again) when needed. */
export async function importMermaid(text: string): Promise<Conversion> {
  try {
    return dbDiagramCore(await loadCore()).importMermaid(text);
  } catch (error) {
    console.error('Failed to import the erDiagram', error);
    return { errors: [{ message: CORE_UNAVAILABLE, line: 0, column: 0 }] };
  }
}
