import { ArrowRightLeft, Clock, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import {
  formatWallDateTime,
  formatZoned,
  resolveTimeZoneName,
  savedZones,
  sameTimeZone,
  useSavedZones,
  zonedParts,
} from '../../lib/time';
import {
  AddZoneLine,
  CopyButton,
  FormCard,
  FormMessage,
  ResultList,
  ToolFaq,
  ToolForm,
  ToolbarTextButton,
  ZoneRowActions,
  ZoneSuggestions,
  ZONE_LABEL_WIDTH,
} from '../../widgets';
import { convert, dayChangeTag, homeZone, resolutionNote, zoneRows } from './conversion';
import { TIME_ZONE_CONVERTER_FAQ } from './faq';
import '../../widgets/formControls/formControls';
import './timeZoneConverter.css';

const wallTimeIn = (instant: number, zone: string) => formatWallDateTime(zonedParts(instant, zone));

export function TimeZoneConverter() {
  const home = useMemo(homeZone, []);
  const [dateTime, setDateTime] = useState(() => wallTimeIn(Date.now(), home));
  const [sourceZone, setSourceZone] = useState(home);
  const [fromText, setFromText] = useState(home);
  const [useLater, setUseLater] = useState(false);
  const saved = useSavedZones();
  const listId = useId();

  const conversion = useMemo(() => convert(dateTime, sourceZone, useLater), [dateTime, sourceZone, useLater]);
  const fromUnknown = fromText.trim() !== '' && resolveTimeZoneName(fromText) === null;

  const changeFrom = (text: string) => {
    setFromText(text);
    const zone = resolveTimeZoneName(text);
    if (zone !== null) {
      setSourceZone(zone);
      setUseLater(false);
    }
  };

  const convertFrom = (zone: string, instant: number) => {
    const wall = wallTimeIn(instant, zone);
    setSourceZone(zone);
    setFromText(zone);
    setDateTime(wall);
    // The moment stays: when the wall time repeats in the new zone, keep the occurrence shown.
    const again = convert(wall, zone, false);
    setUseLater(again !== null && again.resolution.kind === 'overlap' && again.resolution.later === instant);
  };

  const note = conversion && resolutionNote(conversion, sourceZone, useLater);

  return (
    <ToolForm title="Time Zone Converter" help={<ToolFaq items={TIME_ZONE_CONVERTER_FAQ} />}>
      <FormCard
        title="Time Zone Converter"
        description="Enter a date and time and the time zone it is in. See the same moment in other time zones."
      >
        <div className="tz-fields">
          <div className="tz-when">
            <input
              className="form-field form-field--mono"
              type="datetime-local"
              step={1}
              aria-label="Date and time"
              value={dateTime}
              aria-invalid={conversion === null || undefined}
              onChange={(event) => {
                setDateTime(event.target.value);
                setUseLater(false);
              }}
            />
            <button
              type="button"
              className="form-button"
              onClick={() => {
                setDateTime(wallTimeIn(Date.now(), sourceZone));
                setUseLater(false);
              }}
            >
              <Clock size={14} aria-hidden="true" />
              Now
            </button>
          </div>
          <label className="tz-from">
            <span>From</span>
            <input
              className="form-field form-field--mono"
              type="text"
              aria-label="From time zone"
              placeholder="A time zone, such as UTC or Asia/Tokyo"
              list={listId}
              value={fromText}
              aria-invalid={fromUnknown || undefined}
              autoComplete="off"
              spellCheck={false}
              onChange={(event) => changeFrom(event.target.value)}
              onBlur={() => setFromText(sourceZone)}
            />
          </label>
          <ZoneSuggestions id={listId} />
        </div>
        {fromUnknown && (
          <FormMessage tone="error">
            {`Unknown time zone: ${fromText.trim()}. The conversion still uses ${sourceZone}.`}
          </FormMessage>
        )}
        {conversion === null && <FormMessage tone="error">Enter a date and time.</FormMessage>}
        {note && (
          <div className="tz-note">
            <FormMessage>{note}</FormMessage>
            {conversion?.resolution.kind === 'overlap' && (
              <button type="button" className="form-button form-button--small" onClick={() => setUseLater(!useLater)}>
                {useLater ? 'Use the first time' : 'Use the second time'}
              </button>
            )}
          </div>
        )}
      </FormCard>
      <FormCard
        title="Converted times"
        description={`The same moment in each time zone. The day change is from the date in ${sourceZone}.`}
      >
        {conversion && (
          <ResultList
            label="Times in each zone"
            labelWidth={ZONE_LABEL_WIDTH}
            rows={zoneRows(home, saved).map((row) => {
              const { dateTime: text, offset } = formatZoned(conversion.instant, row.zone);
              const value = `${text} ${offset}`;
              const tag = dayChangeTag(conversion.instant, row.zone, sourceZone);
              return {
                label: row.label,
                value: (
                  <>
                    {value}
                    {tag && <span className="tz-day-tag">{tag}</span>}
                  </>
                ),
                extra: (
                  <ZoneRowActions>
                    <CopyButton value={value} label={`Copy ${row.label}`} iconOnly />
                    <ToolbarTextButton
                      icon={ArrowRightLeft}
                      aria-label={`Convert from ${row.zone}`}
                      title="Convert from this zone"
                      disabled={sameTimeZone(row.zone, sourceZone)}
                      onClick={() => convertFrom(row.zone, conversion.instant)}
                    />
                    {row.saved && (
                      <ToolbarTextButton
                        icon={X}
                        aria-label={`Remove ${row.zone}`}
                        title={`Remove ${row.zone}`}
                        onClick={() => savedZones.remove(row.zone)}
                      />
                    )}
                  </ZoneRowActions>
                ),
              };
            })}
          />
        )}
        <AddZoneLine />
      </FormCard>
    </ToolForm>
  );
}
