import { expect, it } from 'vitest';
import { readYaml, yamlErrorText } from './readYaml';
import { yamlValueToJson } from './yamlJson';

it('reads one document with exact integers and writes it as JSON', () => {
  const read = readYaml('a: 1\nbig: 12345678901234567891\nlist: [x, 2.5, true, null]\nodd: .inf\nwhen: 2024-01-01\n', { bigInts: true });
  expect(read.ok).toBe(true);
  if (!read.ok) return;
  expect(yamlValueToJson(read.value)).toBe('{"a":1,"big":12345678901234567891,"list":["x",2.5,true,null],"odd":".inf","when":"2024-01-01"}');
  expect(readYaml('', {}).ok && (readYaml('') as { empty: boolean }).empty).toBe(true);
});

it('reports errors with their position and stops alias bombs', () => {
  const bad = readYaml('a: 1\n b: 2\n');
  expect(bad.ok).toBe(false);
  if (bad.ok) return;
  expect(yamlErrorText(bad)).toMatch(/^Line 1, column 4: Invalid YAML\. Nested mappings/);
  expect(bad.message).not.toMatch(/at line \d+, column \d+/);
  const twoDocuments = readYaml('a: 1\n---\nb: 2\n');
  expect(twoDocuments.ok).toBe(false);

  const levels = ['a: &a [x, x, x, x, x, x, x, x, x, x]'];
  for (let i = 0; i < 6; i++) levels.push(`${String.fromCharCode(98 + i)}: &${String.fromCharCode(98 + i)} [${Array(10).fill(`*${String.fromCharCode(97 + i)}`).join(', ')}]`);
  const bomb = readYaml(levels.join('\n'));
  expect(bomb).toEqual({ ok: false, message: 'The YAML uses more than 1000 aliases.' });
});

/** A document that uses its one anchor `count` times. */
const aliasUses = (count: number) => `a: &x 1\nb:\n${'  - *x\n'.repeat(count)}`;

it('expands 1000 aliases and refuses the 1001st in plain words', () => {
  const thousand = readYaml(aliasUses(1000));
  expect(thousand.ok).toBe(true);
  if (thousand.ok) expect((thousand.value as { b: number[] }).b).toHaveLength(1000);
  expect(readYaml(aliasUses(1001))).toEqual({ ok: false, message: 'The YAML uses more than 1000 aliases.' });
});

it('writes deep data without running out of stack', () => {
  let deep: unknown = 1;
  for (let i = 0; i < 100_000; i++) deep = [deep];
  const text = yamlValueToJson(deep);
  expect(text.length).toBe(200_001);
});
