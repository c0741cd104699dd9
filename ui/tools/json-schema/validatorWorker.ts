/// <reference lib="webworker" />
// The validator's worker: the library loads here, and compiling a schema and
// validating data run here, under the page's time limit, since a schema's `pattern`
// is an expression run over the data and a catastrophic one must not freeze the window.
import { loadOnce } from '../../lib/async/loadOnce';
import { serveTasks } from '../../lib/worker/serveTasks';
import { compileSchema, type CompiledSchema, type Validators } from './compileSchema';
import type { ValidationReply, ValidationRequest } from './validationProtocol';
import { loadValidators } from './validators';

let compiled: { key: string; schema: CompiledSchema } | null = null;

// A failed load is forgotten, so that the next request tries again.
const load: () => Promise<Validators> = loadOnce(loadValidators);

async function answer(request: ValidationRequest): Promise<ValidationReply> {
  let loaded: Validators;
  try {
    loaded = await load();
  } catch (error) {
    console.error('Failed to load the JSON Schema validator', error);
    return { kind: 'load-failed' };
  }
  if (compiled?.key !== request.schemaKey) compiled = { key: request.schemaKey, schema: compileSchema(loaded, request.schema) };
  const schema = compiled.schema;
  if (!schema.ok) {
    return { kind: 'validated', draft: schema.draft, notice: schema.notice, error: schema.error, schemaIssues: schema.issues ?? [] };
  }
  return {
    kind: 'validated',
    draft: schema.draft,
    notice: schema.notice,
    schemaIssues: [],
    dataIssues: request.data ? schema.validate(request.data.value) : undefined,
  };
}

async function answerSafely(request: ValidationRequest): Promise<ValidationReply> {
  try {
    return await answer(request);
  } catch (error) {
    console.error('Failed to validate', error);
    return { kind: 'validated', error: `The schema cannot be compiled. ${error instanceof Error ? error.message : String(error)}`, schemaIssues: [] };
  }
}

const tasks = { answer: answerSafely };
export type ValidatorTasks = typeof tasks;

serveTasks(tasks);
