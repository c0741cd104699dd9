// The line above a result cut to its start, saying how much is shown.
import type { ReactNode } from 'react';
import './cappedText.css';

export function CappedTextNote({ id, children }: { id?: string; children: ReactNode }) {
  return (
    <p id={id} className="capped-text-note">
      {children}
    </p>
  );
}
