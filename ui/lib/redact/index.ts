export { DETECTORS, DETECTOR_GROUPS, detectorById, detectorsOn } from './detectors';
export type { Detector, DetectorGroup, DetectorId, DetectorSwitches } from './detectors';
export { redact } from './redact';
export type { Finding, MappingEntry, MaskStyle, RedactMatch, RedactOptions, RedactResult } from './redact';
export { restoreReply, type RestoreResult } from './restoreReply';
