// The Image Converter's encoder (`encodePixels`, its shared worker) in headless Chromium on a
// generated 6000 × 4000 photo-like image, side by side with Debian's encoders on the same pixels:
// `cwebp -q 82` (package webp), `cjpeg -quality 82 -optimize -progressive` (libjpeg-turbo-progs)
// and `avifenc -s 6` (libavif-bin). Each is timed from the call to the bytes, once the codec is
// loaded; both sides' outputs are first decoded to check they hold an image of the same size.
// While the page encodes: its longest main-thread task and the renderer's added peak memory.
// BRAMBIX_BENCH_WIDTH / _HEIGHT change the size, BRAMBIX_BENCH_PORT the two ports.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { launchChromium, rendererMemory, repositoryRoot as root, serveInterface } from './browser.mjs';

const WIDTH = Number(process.env.BRAMBIX_BENCH_WIDTH ?? 6000);
const HEIGHT = Number(process.env.BRAMBIX_BENCH_HEIGHT ?? 4000);
const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4391);

/** Smooth multi-octave value noise with a little grain: compresses like a photo, not like flat colour. */
function photoLikeRgba(width, height) {
  const rgba = new Uint8Array(width * height * 4);
  let seed = 12345;
  const random = () => ((seed = (seed * 1103515245 + 12345) >>> 0) / 2 ** 32);
  const octaves = [256, 64, 16, 4].map((cell) => {
    const columns = Math.ceil(width / cell) + 2;
    const rows = Math.ceil(height / cell) + 2;
    return { cell, columns, grid: Float32Array.from({ length: columns * rows * 3 }, random) };
  });
  const smooth = (t) => t * t * (3 - 2 * t);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const colour = [0, 0, 0];
      let weight = 0.5;
      for (const { cell, columns, grid } of octaves) {
        const gx = x / cell;
        const gy = y / cell;
        const x0 = Math.floor(gx);
        const y0 = Math.floor(gy);
        const fx = smooth(gx - x0);
        const fy = smooth(gy - y0);
        for (let c = 0; c < 3; c++) {
          const at = (cx, cy) => grid[(cy * columns + cx) * 3 + c];
          const top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
          const bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
          colour[c] += (top * (1 - fy) + bottom * fy) * weight;
        }
        weight /= 2;
      }
      const grain = (random() - 0.5) * 12;
      const offset = (y * width + x) * 4;
      for (let c = 0; c < 3; c++) rgba[offset + c] = Math.max(0, Math.min(255, colour[c] * 272 + grain));
      rgba[offset + 3] = 255;
    }
  }
  return rgba;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
  return Buffer.concat([head, data, tail]);
}
/** The pixels as an RGB PNG (for cwebp and avifenc) and PPM (for cjpeg). */
function referenceFiles(rgba, width, height, folder) {
  const rgb = Buffer.alloc(width * height * 3);
  const rows = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < 3; c++) {
        const value = rgba[(y * width + x) * 4 + c];
        rgb[(y * width + x) * 3 + c] = value;
        rows[y * (width * 3 + 1) + 1 + x * 3 + c] = value;
      }
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 1 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
  writeFileSync(join(folder, 'photo.png'), png);
  writeFileSync(join(folder, 'photo.ppm'), Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
}

/** Runs a reference encoder once: its time and its output. */
function reference(command, args, output) {
  const start = performance.now();
  execFileSync(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  return { ms: performance.now() - start, bytes: readFileSync(output) };
}

const folder = mkdtempSync(join(tmpdir(), 'brambix-image-bench-'));
// The page reads the pixels and the reference files from this folder through the development server.
const servers = await serveInterface({ previewPort, devPort: previewPort + 1, allow: [root, folder] });
try {
  console.log(`generating a ${WIDTH} × ${HEIGHT} photo-like image (${((WIDTH * HEIGHT * 4) / 2 ** 20).toFixed(0)} MiB RGBA)…`);
  const rgba = photoLikeRgba(WIDTH, HEIGHT);
  referenceFiles(rgba, WIDTH, HEIGHT, folder);
  writeFileSync(join(folder, 'photo.rgba'), rgba);
  const png = join(folder, 'photo.png');
  const references = {
    webp: reference('cwebp', ['-quiet', '-q', '82', png, '-o', join(folder, 'ref.webp')], join(folder, 'ref.webp')),
    jpeg: reference('cjpeg', ['-quality', '82', '-optimize', '-progressive', '-outfile', join(folder, 'ref.jpeg'), join(folder, 'photo.ppm')], join(folder, 'ref.jpeg')),
    avif: reference('avifenc', ['-s', '6', png, join(folder, 'ref.avif')], join(folder, 'ref.avif')),
  };

  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${previewPort + 1}/`);
  await page.evaluate(async (root) => {
    window.__longTasks = [];
    new PerformanceObserver((list) => window.__longTasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({ type: 'longtask' });
    const { encodePixels } = await import(`/@fs${root}/ui/lib/image/encodePixels.ts`);
    window.__encodePixels = encodePixels;
    // Loads each codec in the worker on a small image, so the timings below are of encoding.
    for (const format of ['webp', 'jpeg', 'avif']) {
      await encodePixels(() => ({ data: new Uint8ClampedArray(64 * 64 * 4).fill(128), width: 64, height: 64 }), { format, quality: 82 });
    }
  }, root);

  const rows = [];
  for (const format of ['webp', 'jpeg', 'avif']) {
    const before = rendererMemory();
    let peak = before;
    const sampler = setInterval(() => (peak = Math.max(peak, rendererMemory())), 50);
    const run = await page.evaluate(
      async ({ format, width, height, folder }) => {
        const data = new Uint8ClampedArray(await (await fetch(`/@fs${folder}/photo.rgba`)).arrayBuffer());
        const start = performance.now();
        const result = await window.__encodePixels(() => ({ data, width, height }), { format, quality: 82 });
        const end = performance.now();
        const longest = Math.max(0, ...window.__longTasks.filter((t) => t.start >= start && t.start < end).map((t) => t.duration));
        const size = async (bytes) => {
          const bitmap = await createImageBitmap(new Blob([bytes]));
          const dims = [bitmap.width, bitmap.height];
          bitmap.close();
          return dims;
        };
        const theirs = new Uint8Array(await (await fetch(`/@fs${folder}/ref.${format}`)).arrayBuffer());
        return { ms: end - start, bytes: result.bytes.length, longest, ours: await size(result.bytes), theirs: await size(theirs) };
      },
      { format, width: WIDTH, height: HEIGHT, folder },
    );
    clearInterval(sampler);
    if (run.ours.join('x') !== `${WIDTH}x${HEIGHT}` || run.theirs.join('x') !== `${WIDTH}x${HEIGHT}`) {
      throw new Error(`${format}: the outputs do not decode to ${WIDTH} × ${HEIGHT} (ours ${run.ours}, reference ${run.theirs})`);
    }
    rows.push({ format, run, reference: references[format], added: peak - before });
  }
  await browser.close();

  const image = WIDTH * HEIGHT * 4;
  const mb = (bytes) => `${(bytes / 2 ** 20).toFixed(2)} MiB`;
  const targets = { webp: 2.5, jpeg: 10 };
  console.log(`quality 82, ${WIDTH} × ${HEIGHT}; one run each, codecs already loaded:`);
  for (const { format, run, reference: ref, added } of rows) {
    const ratio = run.ms / ref.ms;
    const target = targets[format] ? ` (target within ${targets[format]}x: ${ratio <= targets[format] ? 'met' : 'NOT MET'})` : '';
    console.log(`  ${format}: encodePixels ${(run.ms / 1000).toFixed(2)} s, ${mb(run.bytes)}; reference ${(ref.ms / 1000).toFixed(2)} s, ${mb(ref.bytes.length)}; ${ratio.toFixed(2)}x${target}`);
    console.log(
      `        longest page task ${run.longest.toFixed(0)} ms (target under 100); renderer peak added ${mb(added)} = ${(added / image).toFixed(2)}x the RGBA size (target under 5x)`,
    );
  }
} finally {
  await servers.close();
  rmSync(folder, { recursive: true, force: true });
}
