// The conversion in two halves around the optimiser: prepare (namespaces, parse, clean) and
// finish (take the optimiser's text when it is still an SVG, then write every output).
// Both halves yield between small steps, so that a large drawing can be converted in slices;
// each parse is one step (the engine's XML parser cannot be split).
import { runToEnd } from '../../lib/async/runInSlices';
import { cleanSteps, removalSentence, type Removed } from './cleanSvg';
import { addNamespaces, positionInTypedText } from './namespaces';
import { parseSvg } from './parseSvg';
import { serializeSteps } from './serializeSvg';
import { outputSteps, type SvgOutputs } from './svgOutputs';

export const SVGO_LOAD_NOTE = 'SVGO could not load. The outputs use the cleaned SVG.';
export const SVGO_FAILED_NOTE = 'SVGO could not optimize this SVG. The outputs use the cleaned SVG.';

export type PreparedSvg =
  | { ok: true; root: Element; cleaned: string; removed: Removed; notes: string[] }
  | { ok: false; message: string };

export type SvgResult =
  | (SvgOutputs & { ok: true; removed: Removed; notes: string[]; optimized: boolean })
  | { ok: false; message: string };

export function* prepareSteps(text: string): Generator<void, PreparedSvg> {
  const { text: declared, notes, inserted } = addNamespaces(text);
  yield;
  const parsed = parseSvg(declared);
  if (!parsed.ok) return inserted ? { ok: false, message: positionInTypedText(parsed.message, text, inserted) } : parsed;
  const removed = yield* cleanSteps(parsed.root);
  return { ok: true, root: parsed.root, cleaned: yield* serializeSteps(parsed.root, '"'), removed, notes };
}

export const prepareSvg = (text: string): PreparedSvg => runToEnd(prepareSteps(text));

/**
 * `optimized` is the optimiser's text, or null when it did not run; `failedNote` says why
 * it did not help, when it was meant to.
 */
export function* finishSteps(prepared: PreparedSvg & { ok: true }, optimized: string | null, failedNote?: string): Generator<void, SvgResult> {
  const notes = [...prepared.notes];
  let root = prepared.root;
  let applied = false;
  if (optimized !== null) {
    const reparsed = parseSvg(optimized);
    if (reparsed.ok) {
      root = reparsed.root;
      applied = true;
    } else {
      notes.push(SVGO_FAILED_NOTE);
    }
  } else if (failedNote) {
    notes.push(failedNote);
  }
  yield;
  return { ok: true, ...(yield* outputSteps(root)), removed: prepared.removed, notes, optimized: applied };
}

export function finishSvg(prepared: PreparedSvg & { ok: true }, optimized: string | null, failedNote?: string): SvgResult {
  return runToEnd(finishSteps(prepared, optimized, failedNote));
}

/** The notice under the toolbar: what was removed, then the notes. */
export function svgNotice(result: SvgResult & { ok: true }): string {
  return [removalSentence(result.removed), ...result.notes].filter(Boolean).join(' ');
}
