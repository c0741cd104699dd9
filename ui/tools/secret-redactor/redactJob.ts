// What one redaction asks for, shared by the page and the worker.
import type { MaskStyle, RedactResult } from '../../lib/redact';
import { redact, type DetectorSwitches } from '../../lib/redact';

export interface RedactJob {
  text: string;
  style: MaskStyle;
  detectors: DetectorSwitches;
  keepPrivateIps: boolean;
}

/** What the view shows of a run; the match list stays behind, so a large result crosses from the worker quickly. */
export type RedactView = Omit<RedactResult, 'matches'>;

export function runRedactJob({ text, style, detectors, keepPrivateIps }: RedactJob): RedactView {
  const { output, findings, mapping, total, types } = redact(text, { style, detectors, keepPrivateIps });
  return { output, findings, mapping, total, types };
}
