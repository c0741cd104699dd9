import type { FaqItem } from '../../widgets';

export const DATE_FORMAT_FAQ: readonly FaqItem[] = [
  {
    q: 'How does a Go layout work?',
    a: 'Go writes a format as the reference time Mon Jan 2 15:04:05 MST 2006. Each value stands for a field: 2006 is the year, 01 the month, 15 the hour. Go has no escape syntax, so text such as "Monday" or "1" is read as a value. The Go row warns when that happens.',
  },
  {
    q: 'Why do Moment.js and date-fns use different letters?',
    a: 'date-fns uses Unicode letters like Java: yyyy is the year and dd the day of month. In Moment.js and Day.js, YYYY is the year and DD the day of month. In date-fns, YYYY is a week-numbering year and DD is the day of year. Both throw unless you set an option.',
  },
  {
    q: 'How is literal text escaped?',
    a: "Java, Swift, and date-fns put text in single quotes, and '' is one quote. Moment.js and Day.js use [text]. PHP puts a backslash before each letter. .NET accepts quotes or a backslash. strftime writes a percent sign as %%. Go cannot escape text.",
  },
  {
    q: 'What do the warnings mean?',
    a: 'A warning means the target has no exact token for a field. The tool uses the closest token, or leaves the field out, and says which. The preview shows what the target really prints, so you can compare the rows.',
  },
  {
    q: 'Which source dialect is used?',
    a: 'Auto picks the dialect from the format, for example % signs for strftime or 2006 for Go. A format such as d MMM is valid in several dialects. If Auto picks the wrong one, choose the source by hand.',
  },
  {
    q: 'Which strftime does each row target?',
    a: 'C strftime is the C library function, also used by the date command. Python passes most directives to the C library, and adds %f. Ruby has its own implementation with %L, %N, and the - flag on every platform.',
  },
];
