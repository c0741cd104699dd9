// CSV to JSON's fixed texts.
import type { Choice } from '../../widgets';
import type { DelimiterName, Direction } from './csvJsonCore';

export const DIRECTIONS: readonly Choice<Direction>[] = [
  { value: 'csv-to-json', label: 'CSV to JSON' },
  { value: 'json-to-csv', label: 'JSON to CSV' },
];

export const DELIMITER_LABELS: Record<DelimiterName, string> = {
  comma: 'Comma (,)',
  semicolon: 'Semicolon (;)',
  tab: 'Tab',
  pipe: 'Pipe (|)',
};

export const CSV_PLACEHOLDER = 'name,age,city\nJohn,30,NYC\nJane,25,LA';
export const JSON_PLACEHOLDER = '[{"name":"John","age":30},{"name":"Jane","age":25}]';

/** The saved file's name, type and toast for each direction's output. */
export const SAVED_FILE: Record<Direction, { name: string; type: string }> = {
  'csv-to-json': { name: 'data.json', type: 'application/json' },
  'json-to-csv': { name: 'data.csv', type: 'text/csv;charset=utf-8' },
};
