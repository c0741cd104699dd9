import { beforeAll, describe, expect, it } from 'vitest';
import { compileSchema, NOT_A_SCHEMA, type Validators } from './compileSchema';
import { DRAFT_04_NOTICE, detectDraft, validatorCopy } from './drafts';
import { issuesFor, shortJson } from './issues';
import { loadValidators } from './validators';

let validators: Validators;
beforeAll(async () => {
  validators = await loadValidators();
});

const check = (schema: unknown, data: unknown) => {
  const compiled = compileSchema(validators, schema);
  if (!compiled.ok) throw new Error(compiled.error);
  return compiled.validate(data);
};

describe('drafts', () => {
  it('reads the draft from $schema, draft-07 by default', () => {
    const cases: [unknown, string, string | undefined][] = [
      [{ $schema: 'https://json-schema.org/draft/2020-12/schema' }, '2020-12', undefined],
      [{ $schema: 'https://json-schema.org/draft/2019-09/schema#' }, '2019-09', undefined],
      [{ $schema: 'http://json-schema.org/draft-07/schema#' }, 'draft-07', undefined],
      [{ $schema: 'http://json-schema.org/draft-06/schema#' }, 'draft-06', undefined],
      [{ $schema: 'http://json-schema.org/draft-03/schema#' }, 'draft-04', DRAFT_04_NOTICE],
      [{ $schema: 'http://example.com/mine' }, 'draft-07', 'The $schema "http://example.com/mine" is not a known draft. The tool validates with draft-07.'],
      [{ $schema: 7 }, 'draft-07', undefined],
      [true, 'draft-07', undefined],
    ];
    for (const [schema, draft, notice] of cases) expect(detectDraft(schema)).toEqual({ draft, notice });
  });

  it('converts draft-04 ids and boolean limits everywhere, leaving the original alone', () => {
    const original = {
      $schema: 'http://json-schema.org/draft-04/schema#',
      id: 'root',
      properties: { id: { type: 'string' }, n: { minimum: 5, exclusiveMinimum: true, exclusiveMaximum: false, maximum: 9 } },
      items: [{ id: 'x', $id: 'kept', exclusiveMaximum: true }],
    };
    expect(validatorCopy(original, true)).toEqual({
      $id: 'root',
      properties: { id: { type: 'string' }, n: { exclusiveMinimum: 5, maximum: 9 } },
      items: [{ id: 'x', $id: 'kept' }],
    });
    expect(original.properties.n.exclusiveMinimum).toBe(true);
    let deep: unknown = {};
    for (let i = 0; i < 100_000; i++) deep = { not: deep, exclusiveMinimum: true };
    expect(() => validatorCopy(deep, true)).not.toThrow();
  });
});

describe('issues', () => {
  it('words each keyword and points at the property name where one is meant', () => {
    const issues = check({ type: 'object', required: ['name'], additionalProperties: false }, { nam: 1 });
    expect(issues).toEqual([
      { path: '/', keyword: 'required', message: 'Missing required property "name"', pointer: '', key: false },
      { path: '/nam', keyword: 'additionalProperties', message: 'Property "nam" is not allowed', pointer: '/nam', key: true },
    ]);
    const schema = {
      properties: {
        t: { type: ['string', 'null'] },
        e: { enum: ['a', 'x'.repeat(50), 1, 2, 3, 4, 5, 6, 7, 8, 9] },
        c: { const: { a: 1 } },
        f: { format: 'email' },
        m: { minimum: 3 },
        'a/b': { propertyNames: { pattern: '^x' } },
      },
    };
    const messages = check(schema, { t: 1.5, e: 'z', c: 1, f: 'nope', m: 1, 'a/b': { y: 1 } }).map((i) => [i.pointer, i.message, i.key]);
    expect(messages).toEqual([
      ['/t', 'Expected string or null, got number', false],
      ['/e', `Must be one of: "a", ${shortJson('x'.repeat(50))}, 1, 2, 3, 4, 5, 6, 7, 8, ...`, false],
      ['/c', 'Must equal {"a":1}', false],
      ['/f', 'Must be a valid "email"', false],
      ['/m', 'Must be >= 3', false],
      ['/a~1b', 'Must match pattern "^x"', false],
      ['/a~1b/y', 'Property name "y" is not valid', true],
    ]);
    expect(shortJson('x'.repeat(50))).toBe(`"${'x'.repeat(36)}...`);
  });

  it('reports the same pointer, keyword and message once', () => {
    const error = { keyword: 'minimum', instancePath: '/a', params: {}, message: 'must be >= 1' };
    expect(issuesFor([error, { ...error }, { ...error, instancePath: '/b' }]).map((i) => i.path)).toEqual(['/a', '/b']);
    expect(issuesFor([{ keyword: 'x', instancePath: '', params: {} }])[0].message).toBe('Is not valid');
  });
});

describe('compileSchema', () => {
  it('checks draft-04 limits with the draft-07 rules', () => {
    const schema = { $schema: 'http://json-schema.org/draft-04/schema#', minimum: 5, exclusiveMinimum: true };
    const compiled = compileSchema(validators, schema);
    expect(compiled.ok && compiled.notice).toBe(DRAFT_04_NOTICE);
    expect(check(schema, 5).map((i) => i.keyword)).toEqual(['exclusiveMinimum']);
    expect(check(schema, 6)).toEqual([]);
  });

  it('uses the draft the schema names', () => {
    const schema = { $schema: 'https://json-schema.org/draft/2020-12/schema', prefixItems: [{ type: 'integer' }], items: false };
    expect(check(schema, [1])).toEqual([]);
    expect(check(schema, [1, 2]).map((i) => i.keyword)).toEqual(['items']);
    const unevaluated = { $schema: 'https://json-schema.org/draft/2019-09/schema', properties: { a: {} }, unevaluatedProperties: false };
    expect(check(unevaluated, { a: 1, b: 2 })[0]).toMatchObject({ pointer: '/b', key: true, message: 'Property "b" is not allowed' });
  });

  it('never fetches a $ref and says which reference failed', () => {
    const failure = (schema: unknown) => {
      const compiled = compileSchema(validators, schema);
      return compiled.ok ? '' : compiled.error;
    };
    expect(failure({ $ref: 'other.json#/x' })).toBe(
      'The $ref "other.json#/x" is not fetched, because the tool works offline. Copy that schema into $defs and point $ref at it.',
    );
    expect(failure({ $schema: 'https://json-schema.org/draft/2020-12/schema', $ref: '#/$defs/missing' })).toBe(
      'The $ref "#/$defs/missing" does not point to anything in this schema.',
    );
    expect(failure([1])).toBe(NOT_A_SCHEMA);
    expect(failure({ $id: 'http://example.com/s', properties: { a: { $ref: '#/nowhere' } } })).toBe(
      'The $ref "#/nowhere" does not point to anything in this schema.',
    );
  });

  it('lists the meta-schema problems and compiles schemas with the same $id in turn', () => {
    const compiled = compileSchema(validators, { type: 'strnig', minLength: -1 });
    expect(compiled.ok).toBe(false);
    if (!compiled.ok) {
      expect(compiled.error).toBe('The schema is not valid against Draft-07.');
      expect(compiled.issues?.map((i) => i.pointer)).toContain('/minLength');
    }
    const a = { $id: 'http://example.com/same', type: 'string' };
    expect(check(a, 'x')).toEqual([]);
    expect(check({ ...a, type: 'number' }, 'x').map((i) => i.message)).toEqual(['Expected number, got string']);
  });
});
