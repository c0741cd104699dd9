// A schema made ready for validation: its draft, its copy for the validator, the
// meta-schema check and the compilation, each failure in the tool's own words.
import type Ajv from 'ajv';
import { DRAFT_LABELS, detectDraft, validatorCopy, type DraftId } from './drafts';
import { issuesFor, type Issue, type ValidatorError } from './issues';

/** One validator instance per rule set: draft-07 (also draft-06 and converted draft-04), 2019-09, 2020-12. */
export interface Validators {
  draft07: Ajv;
  draft2019: Ajv;
  draft2020: Ajv;
}

export type CompiledSchema =
  | { ok: true; draft: DraftId; notice?: string; validate(data: unknown): Issue[] }
  | { ok: false; draft?: DraftId; notice?: string; error: string; issues?: Issue[] };

export const NOT_A_SCHEMA = 'The schema must be a JSON object or a boolean.';

function validatorFor(validators: Validators, draft: DraftId): Ajv {
  if (draft === '2020-12') return validators.draft2020;
  if (draft === '2019-09') return validators.draft2019;
  return validators.draft07;
}

// The reference as written in the schema: the library's message names it before the base id.
function missingReference(error: { message: string; missingRef?: string }): string {
  const written = /can't resolve reference (.*) from id /.exec(error.message);
  return written ? written[1] : (error.missingRef ?? '');
}

function compileFailure(error: unknown): string {
  const failure: Error & { missingRef?: string } = error instanceof Error ? error : new Error(String(error));
  if (typeof failure.missingRef === 'string') {
    const ref = missingReference(failure);
    return ref.startsWith('#')
      ? `The $ref "${ref}" does not point to anything in this schema.`
      : `The $ref "${ref}" is not fetched, because the tool works offline. Copy that schema into $defs and point $ref at it.`;
  }
  return `The schema cannot be compiled. ${failure.message}`;
}

export function compileSchema(validators: Validators, schema: unknown): CompiledSchema {
  const isObject = typeof schema === 'object' && schema !== null && !Array.isArray(schema);
  if (!isObject && typeof schema !== 'boolean') return { ok: false, error: NOT_A_SCHEMA };
  const { draft, notice } = detectDraft(schema);
  const copy = validatorCopy(schema, draft === 'draft-04') as object | boolean;
  const ajv = validatorFor(validators, draft);
  // Schemas of an earlier compilation would clash with this one's $id.
  ajv.removeSchema();
  try {
    if (!ajv.validateSchema(copy)) {
      return {
        ok: false,
        draft,
        notice,
        error: `The schema is not valid against ${DRAFT_LABELS[draft]}.`,
        issues: issuesFor(ajv.errors as ValidatorError[] | null),
      };
    }
    const validate = ajv.compile(copy);
    return {
      ok: true,
      draft,
      notice,
      validate(data: unknown): Issue[] {
        return validate(data) ? [] : issuesFor(validate.errors as ValidatorError[] | null);
      },
    };
  } catch (error) {
    return { ok: false, draft, notice, error: compileFailure(error) };
  }
}
