// A loose cron reading for suggestions only: it accepts the shapes people paste (five to
// seven fields, a trailing command, the @ shortcuts) and wants a "*" or "/" so that five
// plain numbers are not taken for a schedule. Fields are read by a small scanner rather
// than a pattern, which keeps long fields linear.

const SHORTCUT = /^@(?:yearly|annually|monthly|weekly|daily|midnight|hourly)(?:\s|$)/i;
const LETTER = /[A-Za-z]/;
const DIGIT = /[0-9]/;

// A run of letters is names of three letters and single "L" or "W", in any mix.
function isLetterRun(run: string): boolean {
  const fits = [true];
  for (let i = 1; i <= run.length; i++) {
    fits[i] = (fits[i - 1] && /[LW]/i.test(run[i - 1])) || (i >= 3 && fits[i - 3]);
  }
  return fits[run.length];
}

function isElementList(field: string): boolean {
  if (field === '') return false;
  let i = 0;
  // Only the first element may be "?" or "#".
  if (field[0] === '?' || field[0] === '#') i = 1;
  let needElement = i === 0;
  while (i < field.length) {
    const c = field[i];
    if (c === '-' || c === '/' || c === ',') {
      if (needElement) return false;
      needElement = true;
      i++;
    } else if (c === '*') {
      needElement = false;
      i++;
    } else if (DIGIT.test(c)) {
      while (i < field.length && DIGIT.test(field[i])) i++;
      needElement = false;
    } else if (LETTER.test(c)) {
      const start = i;
      while (i < field.length && LETTER.test(field[i])) i++;
      if (!isLetterRun(field.slice(start, i))) return false;
      needElement = false;
    } else return false;
  }
  return !needElement;
}

export function isCronField(field: string): boolean {
  if (isElementList(field)) return true;
  // An optional "#" and one digit at the end (the nth weekday).
  return /#[0-9]$/.test(field) && isElementList(field.slice(0, -2));
}

export function isCronExpression(text: string): boolean {
  if (SHORTCUT.test(text)) return true;
  let fields = text.split(/\s+/);
  if (fields.length > 7 || (fields.length > 5 && !fields.slice(5).every(isCronField))) fields = fields.slice(0, 5);
  return (
    fields.length >= 5 &&
    fields.length <= 7 &&
    fields.every(isCronField) &&
    fields.some((field) => field.includes('*') || field.includes('/'))
  );
}
