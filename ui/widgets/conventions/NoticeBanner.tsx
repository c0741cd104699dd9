import type { ReactNode } from 'react';
import './noticeBanner.css';

export type NoticeTone = 'error' | 'success' | 'neutral';

/** One line under the toolbar; an error is announced as an alert. */
export function NoticeBanner({ tone = 'neutral', children }: { tone?: NoticeTone; children: ReactNode }) {
  return (
    <div className="notice-banner" data-tone={tone} role={tone === 'error' ? 'alert' : undefined}>
      {children}
    </div>
  );
}
