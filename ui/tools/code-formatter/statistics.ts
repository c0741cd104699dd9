// The status line's figures for a result: sizes, saving, lines.
import { formatByteSize } from '../../lib/byteSize';
import { countedWord } from '../../lib/countedWord';
import { generalisedUtf8Length } from '../../lib/core/utf8';
import type { FormatLanguage, FormatMode } from '../../lib/format/formatTask';

export function formatStatistics(input: string, output: string, mode: FormatMode, language: FormatLanguage): string {
  const before = generalisedUtf8Length(input);
  const after = generalisedUtf8Length(output);
  const parts = [`${formatByteSize(before)} in · ${formatByteSize(after)} out`];
  if (mode === 'minify' && after < before) parts[0] += ` · ${Math.round((1 - after / before) * 100)}% smaller`;
  let lines = 1;
  for (let at = output.indexOf('\n'); at !== -1; at = output.indexOf('\n', at + 1)) lines++;
  parts.push(countedWord(lines, 'line'));
  if (mode === 'minify' && language === 'javascript') parts.push('Names are not shortened');
  return parts.join(' · ');
}
