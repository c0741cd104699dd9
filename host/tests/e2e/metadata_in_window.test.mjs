// The Image and Video Metadata Cleaners inside the desktop window: WebKit runs the core's
// workers on a photo with a camera and a GPS position and on a phone video with a location
// and dates, and the clean copies go through the host's real save dialog. The saved files
// are read back with the command line's own listing: nothing removable is left.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/video-metadata', 'brambixapp://tool/image-metadata'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panelOf = (id) => `document.getElementById('panel-${id}')`;
const buttonIn = (panel, name) =>
  `[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)})`;
const switchLabel = (panel, label) => `[...${panel}.querySelectorAll('label')].find((l) => l.textContent === ${JSON.stringify(label)})`;
const switchIn = (panel, label) => `document.getElementById(${switchLabel(panel, label)}.htmlFor)`;

const be16 = (value) => Buffer.from([value >> 8, value & 0xff]);
const be32 = (value) => {
  const out = Buffer.alloc(4);
  out.writeUInt32BE(value);
  return out;
};

/** An APP1 EXIF segment: orientation 6, make "Pixelphone", and a GPS position (48°51′N, 2°17′E). */
function exifSegment() {
  const entry = (tag, type, count, value) => Buffer.concat([be16(tag), be16(type), be32(count), value]);
  const make = Buffer.from('Pixelphone\0');
  // IFD0 at 8 (3 entries); the make's text after it; the GPS IFD after that.
  const makeAt = 8 + 2 + 3 * 12 + 4;
  const gpsAt = makeAt + make.length + 1;
  const gpsData = gpsAt + 2 + 4 * 12 + 4;
  const rationals = (values) => Buffer.concat(values.flatMap((value) => [be32(value), be32(1)]));
  const tiff = Buffer.concat([
    Buffer.from('MM\0*\0\0\0\x08', 'latin1'),
    be16(3),
    entry(271, 2, make.length, be32(makeAt)),
    entry(274, 3, 1, Buffer.concat([be16(6), be16(0)])),
    entry(34853, 4, 1, be32(gpsAt)),
    be32(0),
    make,
    Buffer.alloc(1),
    be16(4),
    entry(1, 2, 2, Buffer.from('N\0\0\0', 'latin1')),
    entry(2, 5, 3, be32(gpsData)),
    entry(3, 2, 2, Buffer.from('E\0\0\0', 'latin1')),
    entry(4, 5, 3, be32(gpsData + 24)),
    be32(0),
    rationals([48, 51, 0]),
    rationals([2, 17, 0]),
  ]);
  const data = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  return Buffer.concat([Buffer.from([0xff, 0xe1]), be16(data.length + 2), data]);
}

/** A phone MOV: a location and creation dates in the movie header, then the media. */
function phoneMov() {
  const box = (type, payload) => Buffer.concat([be32(8 + payload.length), Buffer.from(type, 'latin1'), payload]);
  const location = Buffer.from('+48.8584+002.2945/');
  const xyz = box('\u00a9xyz', Buffer.concat([be16(location.length), be16(0x15c7), location]));
  const mvhd = box('mvhd', Buffer.concat([Buffer.alloc(4), be32(3786825600), be32(3786825600), Buffer.alloc(88)]));
  return Buffer.concat([
    box('ftyp', Buffer.from('qt  \0\0\0\0qt  ', 'latin1')),
    box('moov', Buffer.concat([mvhd, box('udta', xyz)])),
    box('mdat', Buffer.from('audio and video samples')),
  ]);
}

/** The command line's findings of a file: [label, removed-or-kept] pairs. */
function listed(tool, file) {
  const brambix = join(dirname(process.env.BRAMBIX_DESKTOP), 'brambix');
  const out = execFileSync(brambix, [tool, 'list', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return out
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const fields = line.split('\t');
      return [fields[1], fields.at(-1)];
    });
}

const toast = (text) =>
  waitFor(`the notification "${text}"`, () =>
    host.eval(`return [...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes(${JSON.stringify(text)}))`),
  );

/** Hands a file to the panel's hidden file input, as choosing it in the dialog does. */
function openFile(panel, name, type, bytesScript) {
  return host.eval(`
    const bytes = ${bytesScript};
    const files = new DataTransfer();
    files.items.add(new File([bytes], ${JSON.stringify(name)}, { type: ${JSON.stringify(type)} }));
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
}

test('a photo with a GPS position is listed, cleaned and saved without its metadata', async () => {
  const panel = panelOf('image-metadata');
  await waitFor('the Image Metadata Cleaner', () => host.eval(`return ${panel}?.querySelector('input[type=file]') != null`), 30_000);
  await dismissWhatsNew(host);
  // A real JPEG from WebKit's own encoder, with the EXIF segment put in after its start marker.
  await openFile(
    panel,
    'IMG_2041.JPG',
    'image/jpeg',
    `await (async () => {
      const canvas = document.createElement('canvas');
      canvas.width = 48;
      canvas.height = 32;
      const context = canvas.getContext('2d');
      context.fillStyle = '#2563eb';
      context.fillRect(0, 0, 48, 32);
      context.fillStyle = '#f59e0b';
      context.fillRect(12, 8, 24, 16);
      const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.9));
      const jpeg = new Uint8Array(await blob.arrayBuffer());
      const exif = Uint8Array.from(atob(${JSON.stringify(exifSegment().toString('base64'))}), (c) => c.charCodeAt(0));
      const out = new Uint8Array(jpeg.length + exif.length);
      out.set(jpeg.subarray(0, 2));
      out.set(exif, 2);
      out.set(jpeg.subarray(2), 2 + exif.length);
      return out;
    })()`,
  );
  const shown = await waitFor('the findings', () =>
    host.eval(`const text = ${panel}.textContent; return text.includes('48.850000, 2.283333') && text.includes('Pixelphone') ? text : null`),
  );
  assert.match(shown, /6 \(rotated or mirrored\)/);
  await host.screenshot(join(host.shots, 'image-metadata-findings.png'));

  // The clean copy keeps the encoded picture as it is; its orientation is dropped too.
  for (const [label, wanted] of [
    ['Preserve original quality', 'true'],
    ['Keep orientation', 'false'],
  ]) {
    await waitFor(`the switch ${label}`, () => host.eval(`return ${switchLabel(panel, label)} != null`));
    await host.eval(`${switchIn(panel, label)}.click(); return true;`);
    await waitFor(`${label} turned ${wanted}`, () => host.eval(`return ${switchIn(panel, label)}.getAttribute('aria-checked') === '${wanted}'`));
  }
  await waitFor('the Clean button', () => host.eval(`const b = ${buttonIn(panel, 'Clean 1 image')}; return b != null && !b.disabled`));
  await host.eval(`${buttonIn(panel, 'Clean 1 image')}.click(); return true;`);
  const target = join(host.home, 'photo-clean.jpg');
  await saveThroughDialog(host, target, 'image-metadata-save-dialog.png');
  await toast('Saved IMG_2041-clean.jpg.');

  const saved = readFileSync(target);
  assert.deepEqual([...saved.subarray(0, 2)], [0xff, 0xd8]);
  const findings = listed('image-meta', target);
  assert.deepEqual(findings.filter(([, state]) => state !== 'kept'), []);
  for (const trace of ['Exif', 'Pixelphone']) {
    assert.equal(saved.includes(Buffer.from(trace)), false, `${trace} is still in the file, at ${saved.indexOf(trace)} of ${saved.length}: ${JSON.stringify(findings)}`);
  }
  await host.screenshot(join(host.shots, 'image-metadata-saved.png'));
});

test('a phone video loses its location and dates, saved through the dialog', async () => {
  await host.eval(`document.getElementById('tab-video-metadata').click(); return true;`);
  const panel = panelOf('video-metadata');
  await waitFor('the Video Metadata Cleaner', () => host.eval(`return ${panel}?.querySelector('input[type=file]') != null`), 30_000);
  const original = phoneMov();
  await openFile(panel, 'IMG_0001.MOV', 'video/quicktime', `Uint8Array.from(atob(${JSON.stringify(original.toString('base64'))}), (c) => c.charCodeAt(0))`);
  await waitFor('the findings', () =>
    host.eval(`const text = ${panel}.textContent; return text.includes('48.8584, 2.2945') && text.includes('2023-12-31T00:00:00Z')`),
  );
  await host.screenshot(join(host.shots, 'video-metadata-findings.png'));

  await host.eval(`${buttonIn(panel, 'Save clean copy')}.click(); return true;`);
  const target = join(host.home, 'clip-clean.mov');
  await saveThroughDialog(host, target, 'video-metadata-save-dialog.png');
  await toast('Saved IMG_0001-clean.MOV.');
  await waitFor('the notice', () => host.eval(`return ${panel}.textContent.includes('The audio and video data did not change.')`));

  const saved = readFileSync(target);
  assert.equal(saved.length, original.length);
  assert.equal(saved.includes(Buffer.from('48.8584')), false);
  assert.equal(saved.subarray(-23).toString(), 'audio and video samples');
  assert.deepEqual(listed('video-meta', target).filter(([, state]) => state !== 'kept'), []);
  await host.screenshot(join(host.shots, 'video-metadata-saved.png'));
});
