import type { FaqItem } from '../../widgets';

export const DB_DIAGRAM_FAQ: FaqItem[] = [
  {
    q: 'What is DBML?',
    a: 'DBML (Database Markup Language) is an open text format for database schemas. Write Table blocks with columns, and Ref lines for foreign keys. Other schema tools can open DBML files. Select Reference in the DBML pane for the full syntax. The reference works offline.',
  },
  {
    q: 'Can I edit on the canvas?',
    a: 'Yes. Click a table or a column to rename it, change its type and flags, or delete it. To add a reference, drag from the dot at the side of a foreign key column to the column that it refers to. A drag from a primary key or unique column goes the other way. Each change updates the DBML, and your comments stay.',
  },
  {
    q: 'Where are the table positions?',
    a: 'When you drag a table, the tool writes all table positions in a comment block at the end of the DBML. Other DBML tools ignore the comment, so the .dbml file stays valid.',
  },
  {
    q: 'Which formats can I import and export?',
    a: 'Import CREATE TABLE scripts from PostgreSQL, MySQL, SQL Server, Snowflake, and SQLite, or a Mermaid erDiagram. Export SQL for PostgreSQL, MySQL, SQL Server, and Oracle, a Mermaid erDiagram, or JSON. Save the diagram as SVG or PNG.',
  },
  {
    q: 'How does the Mermaid import find the foreign keys?',
    a: 'Mermaid connects entities, not columns. For each relationship, the import uses the column that the label names. If no column has that name, it looks for a name such as customer_id, then for a column marked FK. If no column fits, it adds one and marks it with a comment.',
  },
  {
    q: 'Does my schema leave this computer?',
    a: "No. The tool parses, draws, and converts everything locally. It keeps your last diagram in this app's local storage until you clear it.",
  },
];
