import type { FaqItem } from '../../widgets';

export const TIMESTAMP_FAQ: readonly FaqItem[] = [
  {
    q: 'What can I type in the input?',
    a: 'Type a Unix timestamp, a date string, or now. Leave the input empty to see the current time. Results update as you type.',
  },
  {
    q: 'How does the tool pick seconds or milliseconds?',
    a: 'It counts the digits. Up to 11 digits are seconds, 12 to 14 are milliseconds, 15 to 17 are microseconds, and more are nanoseconds. Add a suffix such as 86400000 ms to set the unit yourself.',
  },
  {
    q: 'How do I add or subtract time?',
    a: 'Add offsets after the value, such as now - 1d, now + 3600, or 1705320000 + 1h30m. A number without a unit is seconds. The units are ms, s, m, h, d, and w.',
  },
  {
    q: 'Why are months and years not offset units?',
    a: 'Months and years have no fixed length. Use days or weeks to get an exact result.',
  },
  {
    q: 'Which time zone does a date string use?',
    a: 'A date with Z, UTC, GMT, or an offset such as +02:00 uses that zone. A date-only ISO string such as 2024-01-15 is UTC midnight. Any other date is your local time.',
  },
  {
    q: 'Where do the extra time zones come from?',
    a: 'They come from the time zone data built into the app. The tool makes no network calls. It saves your list on this device.',
  },
];
