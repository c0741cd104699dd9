// The Mermaid erDiagram import in the core (core/tools/db-diagram/bindings.cpp);
// its DBML is then checked with the schema parser here.
import { defineFacade, inputError } from '../../../lib/core/facade';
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
