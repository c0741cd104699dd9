// The validator's errors in the tool's own words, each with the JSON Pointer of
// the value (or property name) it is about, reported once.

export interface Issue {
  /** The pointer, or "/" for the root. */
  path: string;
  keyword: string;
  message: string;
  pointer: string;
  /** The property's name, not its value, is meant. */
  key: boolean;
}

/** What the tool reads of one validator error. */
export interface ValidatorError {
  keyword: string;
  instancePath: string;
  params: Record<string, unknown>;
  data?: unknown;
  message?: string;
}

const escapeToken = (token: string) => token.replace(/~/g, '~0').replace(/\//g, '~1');

/** Compact JSON, cut to 37 characters and "..." when longer than 40. */
export function shortJson(value: unknown): string {
  const text = JSON.stringify(value) ?? String(value);
  return text.length > 40 ? `${text.slice(0, 37)}...` : text;
}

function actualType(value: unknown): string {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'array';
  if (typeof value === 'number') return Number.isInteger(value) ? 'integer' : 'number';
  return typeof value;
}

function expectedTypes(type: unknown): string[] {
  if (Array.isArray(type)) return type.map(String);
  return String(type).split(',');
}

export function issueFor(error: ValidatorError): Issue {
  const { keyword, instancePath, params } = error;
  let pointer = instancePath;
  let key = false;
  let message: string;
  const property = (name: unknown) => {
    pointer = `${instancePath}/${escapeToken(String(name))}`;
    key = true;
    return String(name);
  };
  switch (keyword) {
    case 'required':
      message = `Missing required property "${String(params.missingProperty)}"`;
      break;
    case 'additionalProperties':
      message = `Property "${property(params.additionalProperty)}" is not allowed`;
      break;
    case 'unevaluatedProperties':
      message = `Property "${property(params.unevaluatedProperty)}" is not allowed`;
      break;
    case 'propertyNames':
      message = `Property name "${property(params.propertyName)}" is not valid`;
      break;
    case 'type':
      message = `Expected ${expectedTypes(params.type).join(' or ')}, got ${actualType(error.data)}`;
      break;
    case 'enum': {
      const allowed = Array.isArray(params.allowedValues) ? params.allowedValues : [];
      message = `Must be one of: ${allowed.slice(0, 10).map(shortJson).join(', ')}${allowed.length > 10 ? ', ...' : ''}`;
      break;
    }
    case 'const':
      message = `Must equal ${shortJson(params.allowedValue)}`;
      break;
    case 'format':
      message = `Must be a valid "${String(params.format)}"`;
      break;
    default:
      message = error.message ? error.message.charAt(0).toUpperCase() + error.message.slice(1) : 'Is not valid';
  }
  return { path: pointer === '' ? '/' : pointer, keyword, message, pointer, key };
}

/** Each error in the tool's words; the same pointer, keyword and message once, in the validator's order. */
export function issuesFor(errors: readonly ValidatorError[] | null | undefined): Issue[] {
  const seen = new Set<string>();
  const issues: Issue[] = [];
  for (const error of errors ?? []) {
    const issue = issueFor(error);
    const id = JSON.stringify([issue.pointer, issue.keyword, issue.message]);
    if (seen.has(id)) continue;
    seen.add(id);
    issues.push(issue);
  }
  return issues;
}
