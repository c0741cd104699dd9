import { Shield } from 'lucide-react';
import { detectorById, type MappingEntry } from '../../lib/redact';
import { OptionSwitch } from '../../widgets';
import { hiddenValue, moreEntriesText } from './texts';

/** A map of tens of thousands of entries would stall the page; the first ones show what it holds. */
export const MAP_ROWS_SHOWN = 500;

export interface PlaceholderMapProps {
  mapping: readonly MappingEntry[];
  showValues: boolean;
  onShowValues: (show: boolean) => void;
}

/** Placeholders and the values they stand for; the values stay hidden until asked for. */
export function PlaceholderMap({ mapping, showValues, onShowValues }: PlaceholderMapProps) {
  return (
    <section className="redactor-list" aria-label="Placeholder map">
      <div className="redactor-list-header">
        <h3 className="redactor-list-title">Placeholder map</h3>
        <OptionSwitch label="Show values" checked={showValues} onCheckedChange={onShowValues} />
      </div>
      <p className="redactor-list-note">
        <Shield size={12} aria-hidden="true" />
        The map stays on this device. Copy redacted never includes it.
      </p>
      <ul className="redactor-map">
        {mapping.slice(0, MAP_ROWS_SHOWN).map((entry) => (
          <li className="redactor-map-row" key={entry.placeholder}>
            <code className="redactor-map-placeholder">{entry.placeholder}</code>
            <span className="redactor-map-value">{showValues ? entry.original : hiddenValue(entry.original)}</span>
            <span className="redactor-muted">{detectorById(entry.detector)?.tag}</span>
          </li>
        ))}
      </ul>
      {mapping.length > MAP_ROWS_SHOWN && <p className="redactor-list-note">{moreEntriesText(mapping.length - MAP_ROWS_SHOWN)}</p>}
    </section>
  );
}
