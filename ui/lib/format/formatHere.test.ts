import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../core/loadCore';
import { loadNodeCore } from '../core/nodeTestCore';
import { formatHere } from './formatHere';

// The real libraries and the real core module (bash scripts/build.sh wasm).
let core: Promise<Core>;
beforeAll(() => {
  core = loadNodeCore();
});
const run = (text: string, language: 'html' | 'css' | 'javascript' | 'xml' | 'sql', mode: 'beautify' | 'minify', extra = {}) =>
  formatHere(text, { language, mode, indent: '2', ...extra }, () => core);

describe('formatHere', () => {
  it('beautifies each language through its library', async () => {
    expect(await run('function add(a,b){return a+b}', 'javascript', 'beautify')).toEqual({
      ok: true,
      text: 'function add(a, b) {\n  return a + b\n}',
    });
    expect(await run('.a{color:red}', 'css', 'beautify', { indent: 'tab' })).toEqual({ ok: true, text: '.a {\n\tcolor: red\n}' });
    expect(await run('<note><to>Ana</to></note>', 'xml', 'beautify')).toEqual({ ok: true, text: '<note>\n  <to>Ana</to>\n</note>' });
    const sql = await run('select id from users where active = 1', 'sql', 'beautify', { dialect: 'postgresql' });
    expect(sql).toEqual({ ok: true, text: 'select\n  id\nfrom\n  users\nwhere\n  active = 1' });
  });

  it('keeps the first line of an SQL parse error', async () => {
    const result = await run('select (((', 'sql', 'beautify');
    expect(result.ok).toBe(false);
    if (!result.ok) expect(result.message).not.toContain('\n');
  });

  it('minifies in the core and passes its message on', async () => {
    expect(await run('.a { color: red; }', 'css', 'minify')).toEqual({ ok: true, text: '.a{color:red}' });
    expect(await run("select 'x", 'sql', 'minify')).toEqual({ ok: false, message: 'Unterminated quoted value in the SQL.' });
  });

  it('gives blank text an empty result', async () => {
    expect(await run('  \n', 'javascript', 'minify')).toEqual({ ok: true, text: '' });
  });
});
