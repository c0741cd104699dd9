// The Hash Generator in headless Chromium, on one generated file (500 MiB by default):
//  1. the built view hashing the file (all eight digests, split over its two workers,
//     read in slices): total time from choosing the file to "{size} hashed", the
//     page's longest main-thread task meanwhile (PerformanceObserver 'longtask'; none
//     means no task over 50 ms), and the page's peak memory;
//  2. @noble/hashes called directly on the same bytes, already in memory, on the
//     page's own thread: the eight digests one after the other, as a page without
//     workers would compute them. Its digests must equal the view's.
// Memory is the resident set (VmRSS from /proc) of the browser's renderer processes,
// summed and sampled every 25 ms: the page and its dedicated workers live in one
// renderer, and JavaScript heap figures (CDP Performance.getMetrics) leave out array
// buffers and the workers' heaps, which is where slices of a file would sit. The
// baseline is the same sum with the tool open and no file chosen. CPU time is the
// user + system time of the renderers (and, for the view, of the browser process,
// which reads the file for it) over each path: on a machine shared with other work
// the wall times of two workers depend on what else runs, CPU time does not.
//   BRAMBIX_UI_OUT=… node bench/hash_ui.mjs   (after building the interface)
// BRAMBIX_BENCH_MB sets the file's size in MiB; BRAMBIX_BENCH_PORT moves the two ports (default 4295 and the next).
import { closeSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, recordLongTasks, repositoryRoot as root, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4295);
const MIB = Number(process.env.BRAMBIX_BENCH_MB ?? 500);
const size = MIB * 1024 * 1024;

// The file: every mebibyte different.
const scratch = mkdtempSync(join(tmpdir(), 'brambix-hash-ui-'));
const filePath = join(scratch, 'input.bin');
{
  const block = Buffer.alloc(1024 * 1024);
  const fd = openSync(filePath, 'w');
  for (let mib = 0; mib < MIB; mib++) {
    for (let i = 0; i < block.length; i += 4) block.writeUInt32LE(Math.imul(mib * block.length + i, 2654435761) >>> 0, i);
    writeSync(fd, block);
  }
  closeSync(fd);
}

// Each process's children, from /proc.
function childProcesses() {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  return children;
}

const commandLine = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8');
  } catch {
    return ''; // gone meanwhile
  }
};

// Processes below `pid` whose command line marks them as renderers.
function rendererPids(pid) {
  const children = childProcesses();
  const found = [];
  const visit = (p) => {
    for (const child of children.get(p) ?? []) {
      if (commandLine(child).includes('--type=renderer')) found.push(child);
      visit(child);
    }
  };
  visit(pid);
  return found;
}

function rssBytes(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const match = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (match) total += Number(match[1]) * 1024;
    } catch {
      // gone meanwhile
    }
  }
  return total;
}

// CPU seconds (user + system) the processes have used so far.
function cpuSeconds(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return ticks / 100;
}

const LABELS = ['MD5', 'SHA-1', 'SHA-256', 'SHA-384', 'SHA-512', 'SHA-3-256', 'SHA-3-512', 'Keccak-256'];
const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(0)} MiB`;

const devPort = port + 1;
const servers = await serveInterface({ previewPort: port, devPort });
// Launched, not connected: a connected browser would be sent the file's bytes over
// the protocol instead of reading the file from disk as a person's choice does.
const browser = await launchChromium();
// The browser process is this process's child.
const browserPid = (childProcesses().get(process.pid) ?? []).find((pid) => commandLine(pid).includes('chrom'));
if (browserPid === undefined) throw new Error('the browser process was not found');
try {
  const page = await browser.newPage();
  await recordLongTasks(page);
  await page.goto(`http://127.0.0.1:${port}/`);
  const header = page.getByRole('button', { name: 'Generators', exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'Hash Generator', exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: 'Hash Generator' });
  await panel.getByRole('tab', { name: 'File' }).click();
  await page.waitForTimeout(1000);

  // 1. The view.
  // The renderers are found once (a scan of /proc costs more than the sampling) and
  // again every second, in case the page moved to a new one.
  let renderers = rendererPids(browserPid);
  const baseline = rssBytes(renderers);
  let peak = baseline;
  let samples = 0;
  const sampler = setInterval(() => {
    if (++samples % 40 === 0) renderers = rendererPids(browserPid);
    peak = Math.max(peak, rssBytes(renderers));
  }, 25);
  await page.evaluate(() => {
    window.__longTasks.length = 0;
  });
  // When each row fills, from the page's own clock: rows show as their digests finish.
  await page.evaluate((labels) => {
    window.__rowTimes = {};
    const boxes = labels.map((label) => [label, document.getElementById(
      [...document.querySelectorAll('label')].find((l) => l.textContent === label).htmlFor)]);
    window.__rowWatch = setInterval(() => {
      for (const [label, box] of boxes) {
        if (box.value && !(label in window.__rowTimes)) window.__rowTimes[label] = performance.now() - window.__rowStart;
      }
    }, 20);
  }, LABELS);
  const cpuBefore = cpuSeconds([browserPid, ...renderers]);
  const started = Date.now();
  await page.evaluate(() => {
    window.__rowStart = performance.now();
  });
  await panel.locator('input[type="file"]').setInputFiles(filePath);
  await page.waitForFunction(
    () => /hashed$/.test(document.querySelector('.workspace-status-tool')?.textContent ?? ''),
    null,
    { polling: 50, timeout: 0 },
  );
  const viewMs = Date.now() - started;
  const viewCpu = cpuSeconds([browserPid, ...rendererPids(browserPid)]) - cpuBefore;
  clearInterval(sampler);
  const longTasks = await page.evaluate(() => window.__longTasks);
  const rowTimes = await page.evaluate(() => {
    clearInterval(window.__rowWatch);
    return window.__rowTimes;
  });
  const viewDigests = {};
  for (const label of LABELS) {
    viewDigests[label] = await panel.getByRole('textbox', { name: label, exact: true }).inputValue();
  }

  // 2. The library directly, on the same bytes, on a page's own thread (modules served
  // from source by Vite's development server). The file is read whole first, untimed.
  const direct = await browser.newPage();
  await direct.goto(`http://127.0.0.1:${devPort}/dev/core-check.html`);
  await direct.setContent('<input type="file">');
  await direct.locator('input').setInputFiles(filePath);
  const directRenderers = rendererPids(browserPid);
  const directCpuBefore = cpuSeconds(directRenderers);
  const noble = await direct.evaluate(async (root) => {
    const bytes = new Uint8Array(await document.querySelector('input').files[0].arrayBuffer());
    const base = `http://${location.host}/@fs${root}/node_modules/@noble/hashes`;
    const { md5, sha1 } = await import(`${base}/legacy.js`);
    const { sha256, sha384, sha512 } = await import(`${base}/sha2.js`);
    const { sha3_256, sha3_512, keccak_256 } = await import(`${base}/sha3.js`);
    const { bytesToHex } = await import(`${base}/utils.js`);
    const hashes = { MD5: md5, 'SHA-1': sha1, 'SHA-256': sha256, 'SHA-384': sha384, 'SHA-512': sha512,
      'SHA-3-256': sha3_256, 'SHA-3-512': sha3_512, 'Keccak-256': keccak_256 };
    const digests = {};
    const times = {};
    const start = performance.now();
    for (const [label, hash] of Object.entries(hashes)) {
      const begin = performance.now();
      digests[label] = bytesToHex(hash(bytes));
      times[label] = Math.round(performance.now() - begin);
    }
    const ms = performance.now() - start;
    // The engine's own digests of the same bytes (whole, as it takes them), for comparison.
    const subtle = {};
    for (const [label, name] of [['SHA-1', 'SHA-1'], ['SHA-256', 'SHA-256'], ['SHA-384', 'SHA-384'], ['SHA-512', 'SHA-512']]) {
      const begin = performance.now();
      const hex = bytesToHex(new Uint8Array(await crypto.subtle.digest(name, bytes)));
      subtle[label] = { ms: Math.round(performance.now() - begin), same: hex === digests[label] };
    }
    return { ms, digests, times, subtle };
  }, root);
  const directCpu = cpuSeconds(directRenderers) - directCpuBefore;
  await browser.close();

  for (const [label, hex] of Object.entries(noble.digests)) {
    if (viewDigests[label] !== hex) throw new Error(`The view's ${label} differs from the library's`);
  }
  const longest = longTasks.length ? Math.max(...longTasks) : 0;
  const mibPerSecond = (ms) => (MIB / (ms / 1000)).toFixed(1);
  console.log(`file ${MIB} MiB; all eight digests agree`);
  console.log('| path | time | throughput | vs library | CPU time |');
  console.log('|---|---|---|---|---|');
  console.log(`| the view (two workers, slices read from the file) | ${(viewMs / 1000).toFixed(2)} s | ${mibPerSecond(viewMs)} MiB/s | ${(noble.ms / viewMs).toFixed(2)}x | ${viewCpu.toFixed(1)} s |`);
  console.log(`| @noble/hashes directly, bytes in memory, one thread | ${(noble.ms / 1000).toFixed(2)} s | ${mibPerSecond(noble.ms)} MiB/s | 1.00x | ${directCpu.toFixed(1)} s |`);
  console.log('| digest | row filled in the view | library, one thread, in memory | crypto.subtle.digest, in memory | library / subtle |');
  console.log('|---|---|---|---|---|');
  for (const label of LABELS) {
    const subtle = noble.subtle[label];
    if (subtle && !subtle.same) throw new Error(`crypto.subtle's ${label} differs from the library's`);
    const filled = rowTimes[label] === undefined ? 'never' : `${(rowTimes[label] / 1000).toFixed(2)} s`;
    const engine = subtle ? `${subtle.ms} ms` : 'not offered';
    const ratio = subtle ? `${(noble.times[label] / Math.max(1, subtle.ms)).toFixed(1)}x` : '';
    console.log(`| ${label} | ${filled} | ${noble.times[label]} ms | ${engine} | ${ratio} |`);
  }
  console.log(`page memory (renderer RSS): ${mb(baseline)} before, ${mb(peak)} at the peak, ` +
    `${mb(peak - baseline)} added = ${((peak - baseline) / size).toFixed(3)}x the file (peak / file ${(peak / size).toFixed(2)}x)`);
  console.log(`main-thread long tasks while hashing: ${longTasks.length}, longest ${Math.round(longest)} ms`);
} finally {
  await browser.close();
  await servers.close();
  rmSync(scratch, { recursive: true, force: true });
}
