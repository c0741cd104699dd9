// Which draft a schema asks for, and the copy the validator gets: without its
// `$schema` (the validator is chosen by draft instead), and for draft-04 with `id`
// and the boolean exclusive limits turned into their draft-07 forms.

export type DraftId = '2020-12' | '2019-09' | 'draft-07' | 'draft-06' | 'draft-04';

export const DRAFT_LABELS: Record<DraftId, string> = {
  '2020-12': 'Draft 2020-12',
  '2019-09': 'Draft 2019-09',
  'draft-07': 'Draft-07',
  'draft-06': 'Draft-06',
  'draft-04': 'Draft-04',
};

const DRAFT_MARKS: readonly [string, DraftId][] = [
  ['draft/2020-12/schema', '2020-12'],
  ['draft/2019-09/schema', '2019-09'],
  ['draft-07/schema', 'draft-07'],
  ['draft-06/schema', 'draft-06'],
  ['draft-03/schema', 'draft-04'],
  ['draft-04/schema', 'draft-04'],
];

export const DRAFT_04_NOTICE =
  'Draft-04 schemas are checked with the draft-07 rules. Boolean exclusiveMinimum and exclusiveMaximum are converted.';

export interface DraftChoice {
  draft: DraftId;
  notice?: string;
}

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
type JsonObject = { [key: string]: Json };

const isObject = (value: unknown): value is JsonObject => typeof value === 'object' && value !== null && !Array.isArray(value);

export function detectDraft(schema: unknown): DraftChoice {
  const declared = isObject(schema) ? schema.$schema : undefined;
  if (typeof declared !== 'string') return { draft: 'draft-07' };
  const mark = DRAFT_MARKS.find(([text]) => declared.includes(text));
  if (mark) return { draft: mark[1], notice: mark[1] === 'draft-04' ? DRAFT_04_NOTICE : undefined };
  return { draft: 'draft-07', notice: `The $schema "${declared}" is not a known draft. The tool validates with draft-07.` };
}

// A draft-04 object's own keywords in their draft-07 form.
function convertDraft04Keywords(object: JsonObject): void {
  if (typeof object.id === 'string' && !('$id' in object)) {
    object.$id = object.id;
    delete object.id;
  }
  for (const [exclusive, limit] of [
    ['exclusiveMinimum', 'minimum'],
    ['exclusiveMaximum', 'maximum'],
  ] as const) {
    if (typeof object[exclusive] !== 'boolean') continue;
    if (object[exclusive] === true && typeof object[limit] === 'number') {
      object[exclusive] = object[limit];
      delete object[limit];
    } else {
      delete object[exclusive];
    }
  }
}

/**
 * A deep copy of the schema without its root `$schema`, converted from draft-04 when
 * asked. Walks with its own stack, so any nesting depth is copied.
 */
export function validatorCopy(schema: unknown, fromDraft04: boolean): unknown {
  if (!isObject(schema) && !Array.isArray(schema)) return schema;
  const copyShallow = (value: Json): Json => (Array.isArray(value) ? [...value] : isObject(value) ? { ...value } : value);
  const root = copyShallow(schema as Json) as JsonObject | Json[];
  if (isObject(root)) delete root.$schema;
  const pending: (JsonObject | Json[])[] = [root];
  for (let container = pending.pop(); container; container = pending.pop()) {
    const entries = Array.isArray(container) ? container.map((value, index) => [index, value] as const) : Object.entries(container);
    for (const [key, value] of entries) {
      if (typeof value !== 'object' || value === null) continue;
      const copied = copyShallow(value) as JsonObject | Json[];
      (container as Record<string | number, Json>)[key] = copied;
      pending.push(copied);
    }
    if (fromDraft04 && isObject(container)) convertDraft04Keywords(container);
  }
  return root;
}
