import type { ReactNode } from 'react';
import './zoneRowActions.css';

/** The buttons at the end of a row of times in zones; rows with fewer buttons keep them aligned. */
export function ZoneRowActions({ children }: { children: ReactNode }) {
  return <span className="zone-row-actions">{children}</span>;
}

/** The label column of a list of times in zones: wide enough for most zone names. */
export const ZONE_LABEL_WIDTH = 200;
