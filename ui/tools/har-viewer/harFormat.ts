// Durations, sizes and the summary line as the HAR Viewer writes them.
import { formatByteSize } from '../../lib/byteSize';
import { countedWord } from '../../lib/countedWord';
import type { HarSummary } from './harModel';

/**
 * "<1 ms", "250 ms", "1.25 s", "2 min 5 s". Each value is rounded to the unit it
 * would be shown in before the unit is chosen, so 999.7 ms reads "1.00 s" and
 * 59.999 s reads "1 min 0 s", never "1000 ms" or "60.00 s".
 */
export function formatDuration(ms: number): string {
  if (!(ms > 0)) return '0 ms';
  if (ms < 1) return '<1 ms';
  const millis = Math.round(ms);
  if (millis < 1000) return `${millis} ms`;
  const seconds = (ms / 1000).toFixed(2);
  if (Number(seconds) < 60) return `${seconds} s`;
  const whole = Math.round(ms / 1000);
  return `${Math.floor(whole / 60)} min ${whole % 60} s`;
}

/** "?" for an unknown (-1) size. */
export function formatSize(bytes: number): string {
  return bytes < 0 ? '?' : formatByteSize(bytes);
}

export function summaryLine(summary: HarSummary): string {
  const parts = [
    countedWord(summary.count, 'request'),
    `${formatByteSize(summary.transferred)} transferred`,
    `${formatDuration(summary.span)} span`,
    countedWord(summary.errors, 'error'),
  ];
  if (summary.pages.length === 1) {
    const page = summary.pages[0];
    parts.push(`Page: ${page.title}${page.onLoad !== null ? ` (load ${formatDuration(page.onLoad)})` : ''}`);
  } else if (summary.pages.length > 1) {
    parts.push(`${summary.pages.length} pages`);
  }
  return parts.join(' · ');
}
