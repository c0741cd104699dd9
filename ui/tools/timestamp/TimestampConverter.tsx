import { X } from 'lucide-react';
import { useMemo, useState } from 'react';
import { formatZoned, localTimeZoneName, parseTimestampInput, savedZones, useSavedZones } from '../../lib/time';
import { useClock } from '../../lib/time/useClock';
import {
  AddZoneLine,
  CopyButton,
  FormCard,
  FormMessage,
  ResultList,
  ToolFaq,
  ToolForm,
  ToolbarTextButton,
  useDebouncedValue,
  ZoneRowActions,
  ZONE_LABEL_WIDTH,
  type ResultRow,
} from '../../widgets';
import { TIMESTAMP_FAQ } from './faq';
import { timestampRows, timestampStatus } from './timestampTexts';
import '../../widgets/formControls/formControls';
import './timestamp.css';

const copy = (label: string, value: string) => (
  <CopyButton value={value} label={`Copy ${label}`} iconOnly />
);

const zoneValue = (ms: number, zone?: string) => {
  const { dateTime, offset } = formatZoned(ms, zone);
  return `${dateTime} ${offset}`;
};

export function TimestampConverter() {
  const [input, setInput] = useState('');
  const text = useDebouncedValue(input);
  const now = useClock(true);
  const zones = useSavedZones();
  const result = useMemo(() => parseTimestampInput(text, now), [text, now]);
  const instant = result.ok ? result.ms : now;

  const zoneRows: ResultRow[] = [
    { label: `Local (${localTimeZoneName()})`, value: zoneValue(instant) },
    ...zones.map((zone) => ({ label: zone, value: zoneValue(instant, zone) })),
  ].map((row, index) => ({
    ...row,
    extra: (
      <ZoneRowActions>
        {copy(row.label, row.value)}
        {index > 0 && (
          <ToolbarTextButton
            icon={X}
            aria-label={`Remove ${row.label}`}
            title={`Remove ${row.label}`}
            onClick={() => savedZones.remove(row.label)}
          />
        )}
      </ZoneRowActions>
    ),
  }));

  return (
    <ToolForm title="Timestamp" help={<ToolFaq items={TIMESTAMP_FAQ} />}>
      <FormCard
        title="Timestamp"
        description="Paste a Unix timestamp or a date. Leave the input empty to see the current time."
      >
        <input
          className="form-field form-field--mono timestamp-input"
          type="text"
          aria-label="Timestamp or date"
          placeholder="1705320000, 2024-01-15T12:00:00Z, or now - 1d"
          value={input}
          aria-invalid={!result.ok || undefined}
          spellCheck={false}
          autoComplete="off"
          autoCapitalize="off"
          autoCorrect="off"
          onChange={(event) => setInput(event.target.value)}
        />
        {result.ok ? (
          <>
            <FormMessage>{timestampStatus(result)}</FormMessage>
            <ResultList
              label="Timestamp forms"
              rows={timestampRows(result.ms, now).map((row) => ({ ...row, extra: copy(row.label, row.value) }))}
            />
          </>
        ) : (
          <FormMessage tone="error">{result.error}</FormMessage>
        )}
      </FormCard>
      <FormCard title="Time zones" description="The same moment in other time zones.">
        <ResultList label="Times in zones" rows={zoneRows} labelWidth={ZONE_LABEL_WIDTH} />
        <AddZoneLine />
      </FormCard>
    </ToolForm>
  );
}
