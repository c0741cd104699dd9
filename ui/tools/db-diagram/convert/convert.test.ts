import { describe, expect, it } from 'vitest';
import { parseSchema, type SchemaModel } from '../model/schemaModel';
import { THEMES } from '../view/themes';
import { conversionErrors, withoutAutoincrement } from './sqlText';
import { toJson, toMermaid, toSvg } from './writers';

function modelOf(text: string): SchemaModel {
  const result = parseSchema(text);
  if (!result.model) throw new Error(JSON.stringify(result.errors));
  return result.model;
}

describe('withoutAutoincrement', () => {
  it.each([
    ['id INTEGER PRIMARY KEY AUTOINCREMENT,', 'id INTEGER PRIMARY KEY ,'],
    ['a autoincrement', 'a '],
    ["kind TEXT DEFAULT 'autoincrement'", "kind TEXT DEFAULT 'autoincrement'"],
    ["x TEXT DEFAULT 'it''s AUTOINCREMENT'", "x TEXT DEFAULT 'it''s AUTOINCREMENT'"],
    ['"autoincrement" INT -- AUTOINCREMENT\n', '"autoincrement" INT -- AUTOINCREMENT\n'],
    ['/* AUTOINCREMENT */ [AUTOINCREMENT] `autoincrement`', '/* AUTOINCREMENT */ [AUTOINCREMENT] `autoincrement`'],
    ['autoincrement_id INT, xautoincrement', 'autoincrement_id INT, xautoincrement'],
  ])('%s', (sql, expected) => {
    expect(withoutAutoincrement(sql)).toBe(expected);
  });
});

describe('conversionErrors', () => {
  it('cuts the expecting part and long texts, and keeps the position', () => {
    const long = 'x'.repeat(200);
    expect(
      conversionErrors({
        diags: [
          { text: "mismatched input 'x' expecting {';', ','}", location: { start: { line: 2, column: 5 } } },
          { message: long },
          {},
        ],
      }),
    ).toEqual([
      { message: "mismatched input 'x'", line: 2, column: 5 },
      { message: `${'x'.repeat(160)}…`, line: 0, column: 0 },
      { message: 'The SQL is not valid.', line: 0, column: 0 },
    ]);
    expect(conversionErrors(new Error('boom'))).toEqual([{ message: 'boom', line: 0, column: 0 }]);
  });
});

const SHOP = `Table sales.orders {
  id int [pk]
  "customer id" int [not null, note: 'the "buyer"']
  code varchar [unique]
}
Table sales_orders {
  id int [pk]
}
Table customers {
  id int [pk]
}
Ref: sales.orders."customer id" > customers.id
Ref: sales_orders.id - sales.orders.id
`;

describe('writers', () => {
  it('toMermaid writes unique entity names, keys, notes and both marks', () => {
    expect(toMermaid(modelOf(SHOP))).toBe(`erDiagram
  sales_orders {
    int id PK
    int customer_id FK "the  buyer "
    varchar code UK
  }
  sales_orders_2 {
    int id PK
  }
  customers {
    int id PK
  }
  sales_orders }|--|| customers : "customer id"
  sales_orders_2 ||--|| sales_orders : "id"
`);
  });

  it('toJson carries positions, with null for tables without one, and no source ranges', () => {
    const json = JSON.parse(toJson(modelOf(SHOP), new Map([['customers', { x: 4, y: 5 }]])));
    expect(json.tables.map((table: { position: unknown }) => table.position)).toEqual([null, null, { x: 4, y: 5 }]);
    expect(JSON.stringify(json)).not.toMatch(/"range"|"inline"|"injections"/);
    expect(json.refs[0]).toEqual({
      name: null,
      from: { table: 'sales.orders', columns: ['customer id'], cardinality: 'many' },
      to: { table: 'customers', columns: ['id'], cardinality: 'one' },
      onDelete: null,
      onUpdate: null,
    });
  });

  it('toSvg frames the tables, escapes text and draws references first', () => {
    const model = modelOf('Table "a<&>" {\n  id int [pk]\n  "b\'s" int [not null, ref: > "a<&>".id]\n}');
    const picture = toSvg(model, new Map([['a<&>', { x: 10, y: 20 }]]), THEMES.dark);
    expect(picture).toMatchObject({ width: 228, height: 140 });
    expect(picture.svg).toContain('viewBox="-14 -4 228 140"');
    expect(picture.svg).toContain('fill="#1e1e1e"');
    expect(picture.svg).toContain('>a&lt;&amp;&gt;</text>');
    expect(picture.svg).toContain('>b&apos;s *</text>');
    expect(picture.svg.indexOf('<path d="M')).toBeLessThan(picture.svg.indexOf('<g>'));
    expect(toSvg(modelOf(''), new Map(), THEMES.light)).toMatchObject({ width: 48, height: 48 });
  });
});
