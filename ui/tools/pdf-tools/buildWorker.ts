/// <reference lib="webworker" />
// Assembles the new PDF off the page, so that saving a large document leaves the window responsive.
import { buildEachPage, buildPdf, type BuildPlan } from './pdfStructure';
import type { BuildReply } from './buildJob';

const scope = self as unknown as DedicatedWorkerGlobalScope;

scope.onmessage = async (event: MessageEvent<{ id: number; plan: BuildPlan; eachPage: boolean }>) => {
  const { id, plan, eachPage } = event.data;
  let result: BuildReply;
  try {
    const files = eachPage ? await buildEachPage(plan) : [await buildPdf(plan)];
    result = { ok: true, files };
    scope.postMessage(
      { id, result },
      files.map((file) => file.buffer),
    );
  } catch (error) {
    console.error('Failed to build the PDF', error);
    result = { ok: false, message: error instanceof Error ? error.message : '' };
    scope.postMessage({ id, result });
  }
};
