import { expect, it } from 'vitest';
import { readSvgFile } from './readSvgFile';

it('opens files up to exactly 5 MB', async () => {
  const limit = 5 * 1024 * 1024;
  expect(await readSvgFile(new Blob(['x'.repeat(limit)]))).toMatchObject({ ok: true });
  expect(await readSvgFile(new Blob(['x'.repeat(limit + 1)]))).toEqual({ ok: false, message: 'The file is 5.00 MB. Open an SVG of 5 MB or less.' });
  expect(await readSvgFile(new Blob(['x'.repeat(6 * 1024 * 1024)]))).toEqual({ ok: false, message: 'The file is 6.00 MB. Open an SVG of 5 MB or less.' });
});
