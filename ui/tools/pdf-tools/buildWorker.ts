/// <reference lib="webworker" />
// Assembles the new PDF off the page, so that saving a large document leaves the window responsive.
import { Transferred } from '../../lib/worker/protocol';
import { serveTasks } from '../../lib/worker/serveTasks';
import { buildEachPage, buildPdf, type BuildPlan } from './pdfStructure';
import type { BuildReply } from './buildJob';

async function build(plan: BuildPlan, eachPage: boolean): Promise<Transferred<BuildReply> | BuildReply> {
  try {
    const files = eachPage ? await buildEachPage(plan) : [await buildPdf(plan)];
    return new Transferred<BuildReply>({ ok: true, files }, files.map((file) => file.buffer as ArrayBuffer));
  } catch (error) {
    console.error('Failed to build the PDF', error);
    return { ok: false, message: error instanceof Error ? error.message : '' };
  }
}

const tasks = { build };
export type BuildTasks = typeof tasks;

serveTasks(tasks);
