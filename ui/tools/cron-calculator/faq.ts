import type { FaqItem } from '../../widgets';

export const CRON_EXAMPLES: readonly { label: string; expression: string }[] = [
  { label: 'Every minute', expression: '* * * * *' },
  { label: 'Every 5 minutes', expression: '*/5 * * * *' },
  { label: 'Every 15 minutes during work hours', expression: '*/15 9-17 * * 1-5' },
  { label: 'Every hour', expression: '0 * * * *' },
  { label: 'Every 6 hours on weekdays', expression: '0 */6 * * 1-5' },
  { label: 'Every day at midnight', expression: '@daily' },
  { label: 'Weekdays at 09:00', expression: '0 9 * * MON-FRI' },
  { label: 'Every Sunday at 03:30', expression: '30 3 * * SUN' },
  { label: 'First day of every month', expression: '0 0 1 * *' },
  { label: 'Last day of every month', expression: '0 0 L * *' },
  { label: 'Every 30 seconds (Spring)', expression: '*/30 * * * * *' },
  { label: 'Second Monday of the month (Quartz)', expression: '0 0 9 ? * MON#2' },
];

export const CRON_FAQ: readonly FaqItem[] = [
  {
    q: 'What cron format does this tool use?',
    a: 'It reads 5 fields as standard cron: minute, hour, day of month, month, and day of week. It reads 6 fields as seconds first, as in Spring and node-cron. An expression with ? or 7 fields is read as Quartz. The line under the description shows which format the tool used.',
  },
  {
    q: 'Can I paste a whole crontab line or a YAML line?',
    a: 'Yes. The tool shows a command after the schedule but does not use it. It also removes - cron: and schedule: keys and quotes from GitHub Actions and Kubernetes files. A CRON_TZ= prefix sets the time zone, and cron(...) is read as AWS EventBridge.',
  },
  {
    q: 'Why does 0 0 13 * 5 run on more days than I expect?',
    a: 'In standard cron, a day runs when it matches the day of month or the day of week, if both fields are set. So this runs on every 13th and on every Friday. Seconds-first and Quartz formats need both fields to match.',
  },
  {
    q: 'Which time zone does cron use?',
    a: 'Cron uses the time zone of the machine or service that runs it. GitHub Actions always uses UTC. A Kubernetes CronJob uses the controller\'s zone unless you set timeZone. Pick that zone to see the correct next runs.',
  },
  {
    q: 'What happens on daylight saving time changes?',
    a: 'This preview skips a wall time that does not exist, such as 02:30 on the day clocks go forward. Cron daemons differ here. Some run the skipped job right after the change.',
  },
  {
    q: 'What do L, W, and # mean?',
    a: 'L in day of month is the last day. 15W is the weekday nearest the 15th. 5L in day of week is the last Friday, and MON#2 is the second Monday. Standard cron daemons such as Vixie cron do not support these.',
  },
];

export const NEVER_RUNS =
  'This schedule never runs in the next 30 years. Check that the day and month can happen together. For example, February has no day 30.';
export const FIX_EXPRESSION = 'Fix the expression to see the next runs.';
export const unknownPrefixZone = (zone: string) =>
  `Unknown time zone "${zone}" in the prefix. Use an IANA name such as Europe/Berlin.`;
