import type { FaqItem } from '../../widgets';

export const TIME_ZONE_CONVERTER_FAQ: readonly FaqItem[] = [
  {
    q: 'How do I convert UTC to local time, or local time to UTC?',
    a: 'Set From to UTC and enter the UTC time. The Local row shows your time. For the other direction, set From to your own zone. The UTC row shows the result.',
  },
  {
    q: 'What happens when clocks change for daylight saving time?',
    a: 'When clocks move forward, some times do not exist. The tool moves such a time ahead by the gap and says so. When clocks move back, some times happen twice. The tool shows the first one, and you can switch to the second one.',
  },
  {
    q: 'What does Convert from this zone do?',
    a: 'It makes that row the new source and keeps the same moment. Use it to convert in the other direction.',
  },
  {
    q: 'Where do the time zones come from?',
    a: 'They come from the time zone data built into the app. The tool makes no network calls. The Timestamp tool uses the same saved list of zones.',
  },
];
