// What one redaction asks for, shared by the page and the worker.
import type { MaskStyle, RedactResult } from '../../lib/redact';
import { redact, type DetectorSwitches } from '../../lib/redact';

export interface RedactJob {
  text: string;
  style: MaskStyle;
  detectors: DetectorSwitches;
  keepPrivateIps: boolean;
}

export function runRedactJob({ text, style, detectors, keepPrivateIps }: RedactJob): RedactResult {
  return redact(text, { style, detectors, keepPrivateIps });
}
