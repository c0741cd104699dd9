import { describe, expect, it } from 'vitest';
import { endMark, layoutTables, placeMissing, routeRef, tableSize } from './geometry';
import { LAYOUT_NOT_VALID, splitLayout, withLayout } from './layoutComment';
import { isForeignKey, parseSchema, type SchemaModel } from './schemaModel';

function modelOf(text: string): SchemaModel {
  const result = parseSchema(text);
  if (!result.model) throw new Error(JSON.stringify(result.errors));
  return result.model;
}

describe('parseSchema', () => {
  it('merges partial columns, resolves aliases and reads inline references from partials', () => {
    const model = modelOf(`TablePartial base {
  id bigint [pk]
  owner_id int [ref: > people.id]
  note text
}
TablePartial late {
  note varchar
}
Table people as P {
  id int [pk]
}
Table public.docs {
  title varchar [not null, default: 'it\\'s']
  ~base
  id integer
  ~late
}
Table s.things {
  doc_title varchar
}
Ref: s.things.doc_title <> P.id
`);
    const docs = model.tables.find((table) => table.id === 'docs')!;
    expect(docs.schema).toBeNull();
    expect(docs.columns.map((column) => [column.name, column.type, column.partial])).toEqual([
      ['title', 'varchar', null],
      ['owner_id', 'int', 'base'],
      ['id', 'integer', null],
      ['note', 'varchar', 'late'],
    ]);
    expect(docs.columns[0]).toMatchObject({ notNull: true, default: "'it\\'s'" });
    expect(model.refs).toEqual([
      expect.objectContaining({
        from: { table: 'docs', columns: ['owner_id'], cardinality: 'many' },
        to: { table: 'people', columns: ['id'], cardinality: 'one' },
        partial: 'base',
        inline: true,
      }),
      expect.objectContaining({
        from: { table: 's.things', columns: ['doc_title'], cardinality: 'many' },
        to: { table: 'people', columns: ['id'], cardinality: 'many' },
        inline: false,
      }),
    ]);
  });

  it('gives line and column of each error, counting lines at LF', () => {
    expect(parseSchema('Table a {\n  id int\n')).toEqual({ errors: [expect.objectContaining({ line: 3, column: 1 })] });
    expect(parseSchema('  \n')).toEqual({ model: { tables: [], refs: [], enums: [], groups: [] } });
  });

  it('marks foreign keys by the many side, or by a one-to-one side that is not a key', () => {
    const model = modelOf(`Table a {
  id int [pk]
  b_id int
}
Table b {
  id int [pk]
  x int
}
Ref: a.b_id > b.id
Ref: b.id - a.id
Ref: b.x - a.b_id
`);
    const flags = (id: string) => model.tables.find((table) => table.id === id)!.columns.map((column) => isForeignKey(model, id, column));
    expect(flags('a')).toEqual([false, true]);
    expect(flags('b')).toEqual([false, true]);
  });
});

describe('positions comment', () => {
  it('writes sorted ids, rounded without negative zero, with */ escaped', () => {
    const text = withLayout('Table b {\n  id int\n}\n\n\n', new Map([['b', { x: -0.4, y: 2.5 }], ['a*/', { x: 1.5, y: -7.5 }]]));
    expect(text).toBe('Table b {\n  id int\n}\n\n/* @brambix-layout\n{"version": 1, "tables": {\n  "a*\\/": {"x": 2, "y": -7},\n  "b": {"x": 0, "y": 3}\n}}\n*/\n');
    const back = splitLayout(text);
    expect(back.schemaText).toBe('Table b {\n  id int\n}\n\n');
    expect([...back.positions]).toEqual([['a*/', { x: 2, y: -7 }], ['b', { x: 0, y: 3 }]]);
    expect(withLayout('x', new Map())).toBe('x');
  });

  it('keeps line numbers when a block is not at the end, takes the last block, warns on bad JSON', () => {
    const text = '/* @brambix-layout\n{"tables": {"a": {"x": 1, "y": 2}}}\n*/\nTable a {}\n/* @brambix-layout {"tables": {"a": {"x": 5, "y": "6"}, "b": {"x": 7, "y": 8}}} */';
    const split = splitLayout(text);
    expect(split.schemaText).toBe('\n\n\nTable a {}\n');
    expect([...split.positions]).toEqual([['b', { x: 7, y: 8 }]]);
    expect(splitLayout('Table a {}\n/* @brambix-layout {nope */').warning).toBe(LAYOUT_NOT_VALID);
  });
});

describe('geometry', () => {
  const model = modelOf('Table a {\n  id int [pk]\n}\nTable bb {\n  id int [pk]\n  a_id int [ref: > a.id]\n}\nTable "a_long_table_name_that_is_wide_enough" {\n  x int\n}');

  it('sizes tables by their title and widest column, within 180 and 420', () => {
    expect(model.tables.map(tableSize)).toEqual([
      { width: 180, height: 64 },
      { width: 180, height: 92 },
      { width: Math.round(37 * 7.4 + 40), height: 64 },
    ]);
  });

  it('routes between facing sides, or both on one side when the tables overlap', () => {
    const box = (x: number) => ({ x, y: 0, width: 100, height: 92 });
    expect(routeRef(box(0), 1, box(300), 0)).toMatchObject({ from: { x: 100, y: 78, side: 'right' }, to: { x: 300, y: 50, side: 'left' } });
    expect(routeRef(box(300), 0, box(0), 0, 4)).toMatchObject({ from: { x: 304, side: 'left' }, to: { x: 96, side: 'right' } });
    expect(routeRef(box(0), 0, box(50), 0).from.side).toBe('left');
    expect(routeRef(box(60), 0, box(0), 0).to.side).toBe('right');
    expect(routeRef(box(0), 0, box(300), 0).path).toBe('M 100 50 L 124 50 C 200 50 200 50 276 50 L 300 50');
  });

  it('draws each cardinality mark outward from the anchor', () => {
    const anchor = { x: 10, y: 50, side: 'left' as const };
    expect(endMark(anchor, 'one')).toEqual([
      { kind: 'line', x1: 2, y1: 44, x2: 2, y2: 56 },
      { kind: 'line', x1: -3, y1: 44, x2: -3, y2: 56 },
    ]);
    expect(endMark(anchor, 'zero-or-many')).toEqual([
      { kind: 'line', x1: 10, y1: 43, x2: -2, y2: 50 },
      { kind: 'line', x1: 10, y1: 57, x2: -2, y2: 50 },
      { kind: 'circle', cx: -8, cy: 50, r: 3.5 },
    ]);
  });

  it('lays out left to right from the one side, and places new tables right of the placed ones', () => {
    const laid = layoutTables(model, model.tables);
    expect(laid.get('a')!.x).toBeLessThan(laid.get('bb')!.x);
    const placed = placeMissing(model, new Map([['a', { x: 1000, y: 40 }], ['gone', { x: 0, y: 0 }]]));
    expect(placed.has('gone')).toBe(false);
    expect(placed.get('a')).toEqual({ x: 1000, y: 40 });
    const others = [placed.get('bb')!, placed.get('a_long_table_name_that_is_wide_enough')!];
    expect(Math.min(...others.map((point) => point.x))).toBe(1000 + 180 + 80);
    expect(Math.min(...others.map((point) => point.y))).toBe(40);
  });
});
