// Start-up time and memory of the desktop host; run through host_start.sh,
// which provides the display and the D-Bus session.
//   node bench/host_start.mjs [runs]   (BRAMBIX_DESKTOP: the host executable)
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { sleep, startHost, waitFor } from '../host/tests/e2e/hostProcess.mjs';

const binary = process.env.BRAMBIX_DESKTOP;
const runs = Number(process.argv[2] ?? 5);

function children(pid) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) found.push(Number(entry), ...children(Number(entry)));
    } catch {
      // the process ended while we looked
    }
  }
  return found;
}

function memoryKb(pid) {
  const text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0);
  const name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  return { name, rss: field('Rss'), pss: field('Pss') };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// fresh: a new profile each run, so no web-engine caches from an earlier
// run (a first start); kept: one profile for all runs (a later start).
async function measure(env, profile) {
  const paints = [];
  const loads = [];
  let memory = null;
  const keptHome = mkdtempSync(join(tmpdir(), 'brambix-bench-'));
  for (let run = 0; run < runs; run++) {
    const home = profile === 'kept' ? keptHome : mkdtempSync(join(tmpdir(), 'brambix-bench-'));
    const started = Date.now();
    const host = await startHost({ binary, home, env });
    const state = await host.state();
    paints.push(state.firstPaintEpochMs - started);
    loads.push(state.loadFinishedEpochMs - started);
    if (run === runs - 1) {
      await sleep(3000);  // let the page settle
      const pids = [host.child.pid, ...children(host.child.pid)];
      const processes = pids.map(memoryKb);
      memory = {
        processes,
        rss: processes.reduce((sum, p) => sum + p.rss, 0),
        pss: processes.reduce((sum, p) => sum + p.pss, 0),
      };
    }
    const helpers = children(host.child.pid);
    await host.stop();
    await waitFor('the helper processes to end', () =>
      helpers.every((pid) => {
        try {
          process.kill(pid, 0);
          return false;
        } catch {
          return true;
        }
      }),
    );
    if (home !== keptHome) rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
  rmSync(keptHome, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  return { paints, loads, memory };
}

const mb = (kb) => `${(kb / 1024).toFixed(0)} MB`;
const variants = [
  ['as shipped (no GPU compositing)', {}],
  ['BRAMBIX_GPU_COMPOSITING=1', { BRAMBIX_GPU_COMPOSITING: '1' }],
];
for (const [label, env] of variants) {
  for (const profile of ['fresh', 'kept']) {
  const { paints, loads, memory } = await measure(env, profile);
  console.log(`\n${label}, ${profile} profile: ${runs} runs`);
  console.log(`  exec → page loaded:  median ${median(loads)} ms (${loads.join(', ')})`);
  console.log(`  exec → first paint:  median ${median(paints)} ms (${paints.join(', ')})`);
  console.log(`  memory after 3 s: RSS ${mb(memory.rss)}, PSS ${mb(memory.pss)} over ${memory.processes.length} processes`);
  for (const p of memory.processes) console.log(`    ${p.name.padEnd(16)} RSS ${mb(p.rss)}, PSS ${mb(p.pss)}`);
  }
}
