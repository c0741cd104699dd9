import type { ReactNode } from 'react';
import './optionsStrip.css';

/** A wrapping row of small controls across the top of a pane. */
export function OptionsStrip({ label, children }: { label?: string; children: ReactNode }) {
  return (
    <div className="options-strip" role={label ? 'group' : undefined} aria-label={label}>
      {children}
    </div>
  );
}
