import type { ReactNode } from 'react';
import './formMessage.css';

export type FormMessageTone = 'error' | 'warning' | 'neutral';

/** A sentence inside a card; errors and warnings are announced as alerts. */
export function FormMessage({ tone = 'neutral', children }: { tone?: FormMessageTone; children: ReactNode }) {
  return (
    <div className="form-message" data-tone={tone} role={tone === 'neutral' ? 'status' : 'alert'}>
      {children}
    </div>
  );
}
