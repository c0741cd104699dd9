import { Download, Settings, TriangleAlert } from 'lucide-react';
import type { UpdateState } from '../../bridge/updateState';
import { Tip } from './Tip';

export interface SidebarFooterProps {
  hasHost: boolean;
  /** The running version, null while the host has not reported it (or without a host). */
  version: string | null;
  /** Present when a release note exists for the running version. */
  whatsNew: { unseen: boolean; onOpen: () => void } | null;
  updateState: UpdateState;
  /** The update status text shown for the current state. */
  updateText: string;
  onOpenUpdates: () => void;
  settingsShortcut: string;
  onOpenSettings: () => void;
}

const INDICATED_STATUSES = new Set(['available', 'downloading', 'downloaded', 'error']);

export function SidebarFooter(props: SidebarFooterProps) {
  const { hasHost, version, whatsNew } = props;
  return (
    <div className="sidebar-footer-row">
      {hasHost && version !== null && whatsNew ? (
        <Tip text="What's New" side="top">
          <button type="button" className="footer-version-button" aria-label={`What's New in v${version}`} onClick={whatsNew.onOpen}>
            {`v${version}`}
            {whatsNew.unseen && <span className="footer-dot" aria-hidden="true" />}
          </button>
        </Tip>
      ) : (
        <span className="footer-version">{!hasHost ? 'Browser preview' : version === null ? 'Loading…' : `v${version}`}</span>
      )}
      <span className="footer-spacer" />
      {hasHost && INDICATED_STATUSES.has(props.updateState.status) && (
        <Tip text={props.updateText} side="top">
          <button
            type="button"
            className="footer-update"
            data-status={props.updateState.status}
            aria-label={props.updateText}
            onClick={props.onOpenUpdates}
          >
            <UpdateGlyph state={props.updateState} />
          </button>
        </Tip>
      )}
      <Tip text={`Settings (${props.settingsShortcut})`} side="top">
        <button type="button" className="icon-button" aria-label="Settings" onClick={props.onOpenSettings}>
          <Settings size={16} aria-hidden="true" />
        </button>
      </Tip>
    </div>
  );
}

function UpdateGlyph({ state }: { state: UpdateState }) {
  if (state.status === 'error') return <TriangleAlert size={14} aria-hidden="true" />;
  if (state.status === 'downloading') {
    const radius = 7;
    const length = 2 * Math.PI * radius;
    // Without a known size there is nothing to measure: a turning quarter says "busy".
    const known = typeof state.progress === 'number';
    const share = known ? Math.min(100, Math.max(0, state.progress ?? 0)) / 100 : 0.25;
    return (
      <svg
        width="18"
        height="18"
        viewBox="0 0 18 18"
        aria-hidden="true"
        className={known ? 'update-ring' : 'update-ring update-ring--unknown'}
      >
        <circle cx="9" cy="9" r={radius} className="update-ring-track" />
        <circle
          cx="9"
          cy="9"
          r={radius}
          className="update-ring-value"
          strokeDasharray={`${length * share} ${length}`}
          transform="rotate(-90 9 9)"
        />
      </svg>
    );
  }
  return <Download size={14} aria-hidden="true" />;
}
