// The DBML reference shown in the tool's dialog: each section's text, terms and example.
export interface ReferenceSection {
  title: string;
  text: string;
  terms: string[];
  example: string;
}

export const REFERENCE_SECTIONS: ReferenceSection[] = [
  {
    title: 'Tables',
    text: 'A Table block names a table and lists one column per line: the name, then the type. Put a schema before the name with a dot, and an alias after "as".',
    terms: ['Table', 'as', 'schema.table', 'headercolor'],
    example: 'Table core.users as U [headercolor: #1d4ed8] {\n  id integer [pk]\n  email varchar\n}',
  },
  {
    title: 'Column settings',
    text: 'Settings go in square brackets after the type, separated by commas.',
    terms: ['pk', 'primary key', 'not null', 'null', 'unique', 'increment', 'note'],
    example: "Table users {\n  id integer [pk, increment]\n  email varchar [unique, not null, note: 'Login name']\n}",
  },
  {
    title: 'Default values',
    text: 'A default is a number, a string in single quotes, true, false, null, or an expression in back quotes.',
    terms: ['default', "'text'", '`now()`', 'true', 'false', 'null'],
    example: "Table posts {\n  status varchar [default: 'draft']\n  views integer [default: 0]\n  created_at timestamp [default: `now()`]\n}",
  },
  {
    title: 'Indexes',
    text: 'An indexes block inside a table lists single or composite indexes, with settings such as unique, pk, name and type.',
    terms: ['indexes', 'unique', 'pk', 'name', 'type: btree', 'type: hash'],
    example: "Table bookings {\n  id integer\n  room_id integer\n  day date\n  indexes {\n    (room_id, day) [unique]\n    day [name: 'day_index']\n  }\n}",
  },
  {
    title: 'Checks',
    text: 'A checks block holds expressions in back quotes that every row must satisfy.',
    terms: ['checks', 'expression'],
    example: 'Table products {\n  price decimal\n  checks {\n    `price >= 0`\n  }\n}',
  },
  {
    title: 'References',
    text: 'A Ref line links columns: ">" many-to-one, "<" one-to-many, "-" one-to-one and "<>" many-to-many.',
    terms: ['Ref', '>', '<', '-', '<>'],
    example: 'Ref: posts.author_id > users.id',
  },
  {
    title: 'Inline references',
    text: 'A column can carry its reference as a setting.',
    terms: ['ref', 'inline'],
    example: 'Table posts {\n  author_id integer [ref: > users.id]\n}',
  },
  {
    title: 'Composite and cross-schema references',
    text: 'List several columns in parentheses, and qualify tables of other schemas.',
    terms: ['composite', 'schema'],
    example: 'Ref: sales.order_items.(order_id, line) > sales.orders.(id, line)',
  },
  {
    title: 'Reference settings',
    text: 'Settings after a reference set the actions on delete and on update.',
    terms: ['delete', 'update', 'cascade', 'restrict', 'set null', 'set default', 'no action'],
    example: 'Ref: comments.post_id > posts.id [delete: cascade, update: no action]',
  },
  {
    title: 'Enums',
    text: 'An enum lists allowed values; use its name as a column type.',
    terms: ['enum', 'note'],
    example: "enum post_status {\n  draft\n  published [note: 'Visible to all']\n}\n\nTable posts {\n  status post_status\n}",
  },
  {
    title: 'Notes',
    text: 'Notes describe a project, a table or a column. Triple quotes hold text over several lines.',
    terms: ['Note', "'''"],
    example: "Table users {\n  id integer\n  Note: 'People who sign in'\n}",
  },
  {
    title: 'Table groups',
    text: 'A TableGroup gathers tables under one name, with an optional color.',
    terms: ['TableGroup', 'color'],
    example: 'TableGroup billing [color: #15803d] {\n  invoices\n  payments\n}',
  },
  {
    title: 'Table partials',
    text: 'A TablePartial holds columns that several tables share; inject it with a tilde. A column the table defines itself wins.',
    terms: ['TablePartial', '~'],
    example: 'TablePartial timestamps {\n  created_at timestamp\n  updated_at timestamp\n}\n\nTable users {\n  id integer [pk]\n  ~timestamps\n}',
  },
  {
    title: 'Project',
    text: 'A Project block names the schema and its database type.',
    terms: ['Project', 'database_type', 'Note'],
    example: "Project blog {\n  database_type: 'PostgreSQL'\n  Note: 'The blog schema'\n}",
  },
  {
    title: 'Sample data',
    text: 'A records block lists rows for a table, in the order of its columns or of the names given.',
    terms: ['records'],
    example: "Table users {\n  id integer\n  name varchar\n}\n\nrecords users(id, name) {\n  1, 'Ada'\n  2, 'Linus'\n}",
  },
  {
    title: 'Comments and names',
    text: 'Comments start with // or sit between /* and */. Names with spaces or other characters go in double quotes.',
    terms: ['//', '/* */', '"quoted name"'],
    example: '// A line comment\nTable "order items" {\n  "unit price" decimal /* in cents */\n}',
  },
  {
    title: 'Table positions',
    text: 'The canvas keeps table positions in a comment block at the end of the text. Delete the block to lay the tables out again.',
    terms: ['@brambix-layout', 'Auto-layout'],
    example: '/* @brambix-layout\n{"version": 1, "tables": {\n  "users": {"x": 0, "y": 0}\n}}\n*/',
  },
];

/** Sections holding every word of the filter, in any case. */
export function filterSections(sections: readonly ReferenceSection[], filter: string): ReferenceSection[] {
  const words = filter.toLowerCase().split(/\s+/).filter(Boolean);
  return sections.filter((section) => {
    const haystack = [section.title, section.text, ...section.terms, section.example].join('\n').toLowerCase();
    return words.every((word) => haystack.includes(word));
  });
}
