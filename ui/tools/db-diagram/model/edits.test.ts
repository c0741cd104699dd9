import { describe, expect, it } from 'vitest';
import { applyEdit, type Edit } from './edits';
import { applyPatches } from './textPatch';

const SHOP = `// shop schema
Table users {
  id integer [pk]
  email varchar [unique, not null] // login
  name varchar
}

Table posts {
  id integer [pk]
  author_id integer [ref: > users.id]
  title varchar
  indexes {
    author_id
    (author_id, title) [unique]
  }
}

Table tags {
  id integer [pk]
  label varchar
  indexes {
    label
  }
}

Ref: posts.title > users.name // titles by name

TableGroup content {
  posts
  tags
}
`;

function edited(text: string, edit: Edit): string {
  const result = applyEdit(text, edit);
  if (result.error !== undefined) throw new Error(result.error);
  return result.text;
}

describe('applyPatches', () => {
  it.each([
    ['replaces from the end backwards', 'abcdef', [{ start: 1, end: 2, replacement: 'XX' }, { start: 4, end: 5, replacement: 'Y' }], 'aXXcdYf'],
    ['removes a whole line with its comment', 'a\n  b c // note\nd', [{ start: 4, end: 7, replacement: '' }], 'a\nd'],
    ['keeps the line when other text shares it', 'a b c\n', [{ start: 2, end: 3, replacement: '' }], 'a  c\n'],
    ['collapses blank lines left behind', 'a\n\nX\n\nb', [{ start: 3, end: 4, replacement: '' }], 'a\n\nb'],
    ['leaves no blank line at the start', 'X\n\nb', [{ start: 0, end: 1, replacement: '' }], 'b'],
  ])('%s', (_, text, patches, expected) => {
    expect(applyPatches(text, patches)).toBe(expected);
  });
});

describe('applyEdit', () => {
  it('renames a column in its line, its Refs and its indexes and keeps the comment', () => {
    const text = edited(SHOP.replace('title varchar', 'title varchar // headline'), { kind: 'rename-column', table: 'posts', column: 'title', name: 'heading' });
    expect(text).toContain('  heading varchar // headline');
    expect(text).toContain('(author_id, heading) [unique]');
    expect(text).toContain('Ref: posts.heading > users.name // titles by name');
    const inline = edited(SHOP, { kind: 'rename-column', table: 'users', column: 'id', name: 'user id' });
    expect(inline).toContain('author_id integer [ref: > users."user id"]');
  });

  it('drops a single-column index, then the whole indexes block when it was the last', () => {
    const text = edited(SHOP, { kind: 'delete-column', table: 'tags', column: 'label' });
    expect(text).toContain('Table tags {\n  id integer [pk]\n}');
    const posts = edited(SHOP, { kind: 'delete-column', table: 'posts', column: 'author_id' });
    expect(posts).toContain('  indexes {\n    (title) [unique]\n  }');
    expect(posts).not.toContain('ref: >');
  });

  it('deletes a table with its references, inline settings and group entries', () => {
    const text = edited(SHOP, { kind: 'delete-table', table: 'users' });
    expect(text).not.toMatch(/Table users|Ref:|ref:/);
    expect(text).toContain('  author_id integer\n');
    const posts = edited(SHOP, { kind: 'delete-table', table: 'posts' });
    expect(posts).toContain('TableGroup content {\n  tags\n}');
    expect(posts).not.toContain('\n\n\n');
  });

  it('sets and clears flags in the setting list', () => {
    const cases: [Edit, string][] = [
      [{ kind: 'set-flag', table: 'users', column: 'name', flag: 'not null', on: true }, '  name varchar [not null]'],
      [{ kind: 'set-flag', table: 'users', column: 'email', flag: 'unique', on: false }, '  email varchar [not null] // login'],
      [{ kind: 'set-flag', table: 'users', column: 'id', flag: 'pk', on: false }, '  id integer\n'],
      [{ kind: 'set-flag', table: 'users', column: 'id', flag: 'pk', on: true }, '  id integer [pk]\n'],
    ];
    for (const [edit, line] of cases) expect(edited(SHOP, edit)).toContain(line);
    expect(edited('Table a {\n  x int [null, note: \'n\']\n}', { kind: 'set-flag', table: 'a', column: 'x', flag: 'not null', on: true })).toContain(
      "x int [note: 'n', not null]",
    );
  });

  it('adds tables, columns and references in their places', () => {
    expect(applyEdit(SHOP, { kind: 'add-table' })).toMatchObject({ newTableId: 'table_1' });
    expect(edited(SHOP, { kind: 'add-table', name: 'audit log' })).toContain('\n\nTable "audit log" {\n  id integer [pk]\n}\n');
    expect(edited(SHOP, { kind: 'add-column', table: 'users', name: 'born', type: 'date' })).toContain('  name varchar\n  born date\n}');
    expect(edited(SHOP, { kind: 'add-column', table: 'users', name: 'price', type: 'double precision' })).toContain('  price "double precision"\n');
    expect(edited(SHOP, { kind: 'add-ref', from: { table: 'tags', column: 'label' }, to: { table: 'posts', column: 'id' } })).toContain(
      'Ref: posts.title > users.name // titles by name\nRef: tags.label > posts.id\n',
    );
    expect(edited('Table s.a {\n  id int\n}\nTable b {\n  id int\n}', { kind: 'add-ref', from: { table: 's.a', column: 'id' }, to: { table: 'b', column: 'id' } })).toContain(
      '}\n\nRef: s.a.id > b.id\n',
    );
  });

  it('renames a table through the library and keeps its position under the new id', () => {
    const text = `${SHOP}\n/* @brambix-layout\n{"version": 1, "tables": {\n  "users": {"x": 5, "y": 6}\n}}\n*/\n`;
    const result = applyEdit(text, { kind: 'rename-table', table: 'users', name: 'people' });
    expect(result.error).toBeUndefined();
    if (result.error !== undefined) return;
    expect(result.text).toContain('[ref: > people.id]');
    expect(result.text).toContain('"people": {"x": 5, "y": 6}');
    expect(edited(SHOP, { kind: 'set-color', table: 'users', color: '#b91c1c' })).toContain('Table users [headercolor: #b91c1c] {');
  });

  it('refuses with the messages and leaves the text alone', () => {
    const partial = 'TablePartial stamps {\n  created timestamp\n  owner int [ref: > users.id]\n}\nTable users {\n  id int [pk]\n}\nTable notes {\n  id int\n  ~stamps\n}\n';
    const cases: [string, Edit, string][] = [
      [SHOP, { kind: 'rename-table', table: 'nope', name: 'x' }, 'The table nope does not exist.'],
      [SHOP, { kind: 'set-type', table: 'users', column: 'nope', type: 'int' }, 'The column users.nope does not exist.'],
      [SHOP, { kind: 'rename-table', table: 'users', name: 'posts' }, 'A table named posts already exists.'],
      [SHOP, { kind: 'add-column', table: 'users', name: 'email', type: 'text' }, 'The column email already exists in users.'],
      [SHOP, { kind: 'add-column', table: 'users', name: ' ', type: 'text' }, 'Type a column name.'],
      [SHOP, { kind: 'set-color', table: 'users', color: 'red' }, 'Use a color such as #3498db.'],
      [SHOP, { kind: 'add-ref', from: { table: 'users', column: 'id' }, to: { table: 'users', column: 'id' } }, 'A column cannot refer to itself.'],
      [SHOP, { kind: 'delete-ref', index: 9 }, 'The reference does not exist.'],
      [SHOP, { kind: 'set-type', table: 'users', column: 'name', type: 'a\nb' }, 'The change does not give valid DBML: '],
      [SHOP + 'Table broken {', { kind: 'add-table' }, 'Correct the errors in the DBML before you edit on the canvas.'],
      [partial, { kind: 'add-column', table: 'notes', name: 'created', type: 'date' }, 'The column created already exists in notes.'],
      [partial, { kind: 'rename-column', table: 'notes', column: 'created', name: 'made' }, 'The column created comes from TablePartial stamps. Change it in the DBML.'],
      [partial, { kind: 'delete-table', table: 'users' }, 'TablePartial stamps refers to users.id. Change the reference in the DBML.'],
      [partial, { kind: 'delete-ref', index: 0 }, 'The reference is in TablePartial stamps. Delete it in the DBML.'],
    ];
    for (const [text, edit, message] of cases) {
      const result = applyEdit(text, edit);
      expect(result.error, JSON.stringify(edit)).toContain(message);
    }
  });
});
