// The Image and Video Metadata Cleaners in headless Chromium on 50 MB files, side by side with
// the native command line (and `cp`) on the same files:
// - a phone-style JPEG (EXIF with orientation and a GPS position around plain scan data) opened
//   in the built view with Preserve original quality on: the time to its findings, the time to
//   the clean copy's download, and the renderer's added peak memory against the file's size
//   (budget 3×); the downloaded copy must be byte for byte what `brambix image-meta strip` writes;
// - an MP4 with its movie header first and one with it last, inspected by the view's worker
//   (its own module, from the sources): the time and the count of bytes the worker read, which
//   must be headers and metadata only, beside `brambix video-meta list` of the same file.
// After `bash scripts/build.sh native wasm ui`. BRAMBIX_BENCH_MB changes the size,
// BRAMBIX_BENCH_PORT the two ports, BRAMBIX the command line.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, openToolWatchingTasks, rendererMemory, repositoryRoot as root, serveInterface } from './browser.mjs';

const MB = Number(process.env.BRAMBIX_BENCH_MB ?? 50);
const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4397);
const brambix = process.env.BRAMBIX ?? join(root, 'build/native/brambix');

const be16 = (value) => Buffer.from([value >> 8, value & 0xff]);
const be32 = (value) => {
  const out = Buffer.alloc(4);
  out.writeUInt32BE(value);
  return out;
};

/** MB megabytes of bytes below 0xFF: scan data without markers, or media samples. */
function body() {
  const block = Buffer.alloc(1 << 16);
  let seed = 1;
  for (let i = 0; i < block.length; i++) block[i] = (seed = (seed * 1103515245 + 12345) >>> 0) % 255;
  return Buffer.concat(Array.from({ length: MB * 16 }, () => block));
}

function phoneJpeg(data) {
  const segment = (marker, payload) => Buffer.concat([Buffer.from([0xff, marker]), be16(payload.length + 2), payload]);
  const entry = (tag, type, count, value) => Buffer.concat([be16(tag), be16(type), be32(count), value]);
  const rationals = (values) => Buffer.concat(values.flatMap((value) => [be32(value), be32(1)]));
  const gpsAt = 8 + 2 + 2 * 12 + 4;
  const gpsData = gpsAt + 2 + 2 * 12 + 4;
  const tiff = Buffer.concat([
    Buffer.from('MM\0*\0\0\0\x08', 'latin1'),
    be16(2),
    entry(274, 3, 1, Buffer.concat([be16(6), be16(0)])),
    entry(34853, 4, 1, be32(gpsAt)),
    be32(0),
    be16(2),
    entry(2, 5, 3, be32(gpsData)),
    entry(4, 5, 3, be32(gpsData + 24)),
    be32(0),
    rationals([48, 51, 0]),
    rationals([2, 17, 0]),
  ]);
  return Buffer.concat([
    Buffer.from([0xff, 0xd8]),
    segment(0xe0, Buffer.from('JFIF\0\x01\x02\0\0\x01\0\x01\0\0', 'latin1')),
    segment(0xe1, Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff])),
    segment(0xfe, Buffer.from('shot on a phone')),
    segment(0xdb, Buffer.alloc(65, 1)),
    segment(0xda, Buffer.from([1, 1, 0, 0, 0x3f, 0])),
    data,
    Buffer.from([0xff, 0xd9]),
  ]);
}

function phoneMp4(data, movieFirst) {
  const box = (type, payload) => Buffer.concat([be32(8 + payload.length), Buffer.from(type, 'latin1'), payload]);
  const location = Buffer.from('+48.8584+002.2945/');
  const mvhd = box('mvhd', Buffer.concat([Buffer.alloc(4), be32(3786825600), be32(3786825600), Buffer.alloc(88)]));
  const moov = box('moov', Buffer.concat([mvhd, box('udta', box('\u00a9xyz', Buffer.concat([be16(location.length), be16(0x15c7), location])))]));
  const ftyp = box('ftyp', Buffer.from('isom\0\0\0\0isom', 'latin1'));
  const mdat = box('mdat', data);
  return Buffer.concat(movieFirst ? [ftyp, moov, mdat] : [ftyp, mdat, moov]);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function timed(command, args, runs = 3) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    execFileSync(command, args, { stdio: 'ignore' });
    times.push(performance.now() - start);
  }
  return median(times);
}
const ms = (value) => `${value.toFixed(0)} ms`;
const mib = (bytes) => `${(bytes / 2 ** 20).toFixed(1)} MB`;

const folder = mkdtempSync(join(tmpdir(), 'brambix-metadata-bench-'));
const servers = await serveInterface({ previewPort, devPort: previewPort + 1, allow: [root, folder] });
const browser = await launchChromium();
try {
  const data = body();
  const photo = join(folder, 'photo.jpg');
  writeFileSync(photo, phoneJpeg(data));
  const size = readFileSync(photo).length;
  const nativeClean = join(folder, 'native-clean.jpg');
  const stripTime = timed(brambix, ['image-meta', 'strip', photo, '-o', nativeClean]);
  const listTime = timed(brambix, ['image-meta', 'list', photo]);
  const cpTime = timed('cp', [photo, join(folder, 'copy.jpg')]);

  // The image in the built view, its memory sampled from before the file is given to after the download.
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${previewPort}/`, 'AI Tools', 'Image Metadata Cleaner');
  await panel.getByRole('switch', { name: 'Preserve original quality' }).click();
  await page.evaluate(() => (window.__longTasks = []));
  const baseline = rendererMemory();
  let peak = baseline;
  const sampler = setInterval(() => (peak = Math.max(peak, rendererMemory())), 50);
  const opened = performance.now();
  await panel.locator('input[type=file]').setInputFiles(photo);
  await panel.getByText('48.850000, 2.283333').waitFor({ timeout: 120_000 });
  const inspected = performance.now() - opened;
  const download = page.waitForEvent('download', { timeout: 300_000 });
  const cleaning = performance.now();
  await panel.getByRole('button', { name: 'Clean 1 image' }).click();
  const clean = readFileSync(await (await download).path());
  const cleaned = performance.now() - cleaning;
  clearInterval(sampler);
  const longest = await page.evaluate(() => Math.max(0, ...window.__longTasks));
  await context.close();
  if (!clean.equals(readFileSync(nativeClean))) throw new Error('The view\'s clean copy differs from brambix image-meta strip\'s.');

  console.log(`image ${mib(size)} JPEG: view finds the GPS position in ${ms(inspected)} (brambix image-meta list ${ms(listTime)})`);
  console.log(`  view cleans to the download in ${ms(cleaned)} (brambix image-meta strip ${ms(stripTime)}, cp ${ms(cpTime)})`);
  console.log(`  renderer memory added at peak ${mib(peak - baseline)}, ${((peak - baseline) / size).toFixed(2)}× the file (budget 3×); longest main-thread task ${ms(longest)}`);

  // The videos through the worker the view uses, from the sources.
  const devPage = await browser.newPage();
  await devPage.goto(`http://127.0.0.1:${previewPort + 1}/`);
  for (const movieFirst of [true, false]) {
    const clip = join(folder, movieFirst ? 'movie-first.mp4' : 'movie-last.mp4');
    writeFileSync(clip, phoneMp4(data, movieFirst));
    const clipSize = readFileSync(clip).length;
    const nativeList = timed(brambix, ['video-meta', 'list', clip]);
    const run = await devPage.evaluate(
      async ({ root, clip }) => {
        const { CoreWorker } = await import(`/@fs${root}/ui/lib/core/coreWorkerClient.ts`);
        const { startVideoWorker } = await import(`/@fs${root}/ui/tools/video-metadata/inspection.ts`);
        const file = await (await fetch(`/@fs${clip}`)).blob();
        const worker = new CoreWorker(startVideoWorker);
        const options = { clearDates: true, removeMetadataTracks: true, keepFonts: true };
        await worker.call('inspect', [{ file: new Blob(['not a video']), options }]); // the module loaded
        const start = performance.now();
        const result = await worker.call('inspect', [{ file, options }], { timeoutMs: 120_000 });
        const elapsed = performance.now() - start;
        worker.terminate();
        if (!result.ok || !result.value.ok) throw new Error(`inspection failed: ${JSON.stringify(result)}`);
        return { elapsed, bytesRead: result.value.bytesRead, findings: result.value.value.findings.map((finding) => finding.label) };
      },
      { root, clip },
    );
    if (!run.findings.includes('GPS position')) throw new Error(`no location among ${run.findings.join(', ')}`);
    console.log(
      `video ${mib(clipSize)} MP4, movie header ${movieFirst ? 'first' : 'last'}: worker read ${run.bytesRead} bytes ` +
        `(${((run.bytesRead / clipSize) * 100).toFixed(4)} % of the file) in ${ms(run.elapsed)} (brambix video-meta list ${ms(nativeList)})`,
    );
  }
} finally {
  await browser.close();
  await servers.close();
  rmSync(folder, { recursive: true, force: true });
}
