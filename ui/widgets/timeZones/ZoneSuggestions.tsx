import { memo } from 'react';
import { offeredTimeZones } from '../../lib/time';

/** The zone names a zone field suggests, for its `list` attribute. */
export const ZoneSuggestions = memo(function ZoneSuggestions({ id }: { id: string }) {
  return (
    <datalist id={id}>
      {offeredTimeZones().map((zone) => (
        <option key={zone} value={zone} />
      ))}
    </datalist>
  );
});
