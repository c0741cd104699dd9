// Types inferred from a JSON sample and written in one target (core/lib/typegen):
// JSON to Code's output and the JSON Schema Validator's "Generate from data".
import { utf8 } from '../core/coreModule';
import { defineFacade, inputError } from '../core/facade';

/** Tab order; the index is the core's target number. */
export const TARGETS = [
  { id: 'typescript', label: 'TypeScript' },
  { id: 'go', label: 'Go' },
  { id: 'rust', label: 'Rust' },
  { id: 'python', label: 'Python' },
  { id: 'swift', label: 'Swift' },
  { id: 'kotlin', label: 'Kotlin' },
  { id: 'json-schema', label: 'JSON Schema' },
] as const;

export type TargetId = (typeof TARGETS)[number]['id'];

export interface CodeOptions {
  rootName: string;
  tsStyle: 'interface' | 'type';
  tsReadonly: boolean;
  pythonStyle: 'dataclass' | 'pydantic';
}

export const DEFAULT_CODE_OPTIONS: CodeOptions = { rootName: '', tsStyle: 'interface', tsReadonly: false, pythonStyle: 'dataclass' };

export type Generated = { ok: true; output: string; typeCount: number } | { ok: false; message: string };

export const typegenCore = defineFacade('JSON to Code', ['libGenerateCode'], (core) => ({
  /** Blank text gives no output and 0 types; bad JSON "Line l, column c: Invalid JSON. …". */
  generateCode(jsonText: string, target: TargetId, options: CodeOptions = DEFAULT_CODE_OPTIONS): Generated {
    const flags =
      (options.tsStyle === 'type' ? 1 : 0) | (options.tsReadonly ? 2 : 0) | (options.pythonStyle === 'pydantic' ? 4 : 0);
    const index = TARGETS.findIndex((t) => t.id === target);
    const result = core.callText('libGenerateCode', utf8(jsonText), index, flags, options.rootName);
    if (!result.ok) {
      const error = inputError(result.error);
      return { ok: false, message: error.line ? `Line ${error.line}, column ${error.column ?? 1}: ${error.message}` : error.message };
    }
    const { output, typeCount } = JSON.parse(result.value) as { output: string; typeCount: number };
    return { ok: true, output, typeCount };
  },
}));

export type TypegenCore = ReturnType<typeof typegenCore>;
