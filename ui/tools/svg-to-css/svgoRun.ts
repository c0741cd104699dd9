// The optimiser's own settings: every pass until nothing changes, the default preset.
import type { optimize as Optimize } from 'svgo/browser';
import { loadOnce } from '../../lib/async/loadOnce';

export type SvgoJob = { kind: 'load' } | { kind: 'optimize'; svg: string };
export type SvgoReply = { ok: true; svg: string } | { ok: false; message: string };

const loadSvgo: () => Promise<typeof Optimize> = loadOnce(() => import('svgo/browser').then((module) => module.optimize));

export async function runSvgoJob(job: SvgoJob): Promise<SvgoReply> {
  try {
    const optimize = await loadSvgo();
    if (job.kind === 'load') return { ok: true, svg: '' };
    return { ok: true, svg: optimize(job.svg, { multipass: true }).data };
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}
