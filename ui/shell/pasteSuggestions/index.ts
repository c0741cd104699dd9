export { detectPasteSuggestions, type PasteSuggestion, type CoreChecks } from './detectPasteSuggestions';
export { usePasteSuggestions } from './usePasteSuggestions';
export { PasteBanner } from './PasteBanner';
export { handOffText } from './handOffText';
export { KNOWN_TOOL_IDS } from './knownTools';
