import { ArrowRight, Clock } from 'lucide-react';
import { useMemo, useState } from 'react';
import { FormCard, ToolForm } from '../../widgets';
import '../../widgets/formControls/formControls';
import { dateDifference, localDateText, localTimeText, readLocalDateTime, type DateDifference as Difference } from './difference';
import './dateDifference.css';

interface Side {
  date: string;
  time: string;
}

const grouped = new Intl.NumberFormat();

const TILES: readonly (readonly [string, (difference: Difference) => string])[] = [
  ['Years', (d) => String(d.years)],
  ['Months', (d) => String(d.months)],
  ['Weeks', (d) => String(d.weeks)],
  ['Days', (d) => String(d.days)],
  ['Hours', (d) => String(d.hours)],
  ['Minutes', (d) => String(d.minutes)],
  ['Seconds', (d) => String(d.seconds)],
  ['Milliseconds', (d) => grouped.format(d.milliseconds)],
];

/** One side: "First" or "Second", its date and time, and a button that sets both to now. */
function SideFields({ name, side, onChange }: { name: string; side: Side; onChange: (side: Side) => void }) {
  const title = `${name} Date`;
  return (
    <fieldset className="date-difference-side">
      <legend>{title}</legend>
      <input
        className="form-field form-field--mono"
        type="date"
        aria-label={`${name} date`}
        value={side.date}
        onChange={(event) => onChange({ ...side, date: event.target.value })}
      />
      <input
        className="form-field form-field--mono"
        type="time"
        aria-label={`${name} time`}
        value={side.time}
        onChange={(event) => onChange({ ...side, time: event.target.value })}
      />
      <button
        type="button"
        className="form-button form-button--small"
        aria-label={`Now (${name.toLowerCase()} date)`}
        onClick={() => {
          const now = Date.now();
          onChange({ date: localDateText(now), time: localTimeText(now) });
        }}
      >
        <Clock size={14} aria-hidden="true" />
        Now
      </button>
    </fieldset>
  );
}

export function DateDifference() {
  const [first, setFirst] = useState<Side>(() => ({ date: localDateText(Date.now(), 1), time: '00:00' }));
  const [second, setSecond] = useState<Side>(() => ({ date: localDateText(Date.now()), time: '00:00' }));

  const difference = useMemo(() => {
    const from = readLocalDateTime(first.date, first.time);
    const to = readLocalDateTime(second.date, second.time);
    return from === null || to === null ? null : dateDifference(from, to);
  }, [first, second]);

  return (
    <ToolForm title="Date Difference">
      <FormCard title="Date Difference Calculator" description="Calculate the difference between two dates">
        <div className="date-difference-sides">
          <SideFields name="First" side={first} onChange={setFirst} />
          <ArrowRight className="date-difference-arrow" size={18} aria-hidden="true" />
          <SideFields name="Second" side={second} onChange={setSecond} />
        </div>
      </FormCard>
      {difference && (
        <FormCard
          title="Difference"
          description={difference.earlier ? 'Second date is earlier' : 'Second date is later'}
        >
          <dl className="date-difference-tiles">
            {TILES.map(([unit, count]) => {
              const value = count(difference);
              // A long number takes two columns rather than breaking between its digits.
              return (
                <div className="date-difference-tile" key={unit} data-wide={value.length > 8 || undefined}>
                  <dt>{unit}</dt>
                  <dd>{value}</dd>
                </div>
              );
            })}
          </dl>
        </FormCard>
      )}
    </ToolForm>
  );
}
