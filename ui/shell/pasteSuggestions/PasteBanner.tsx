import { Sparkles, X } from 'lucide-react';
import { findTool } from '../catalog/catalog';
import { Tip } from '../frame/Tip';
import type { PasteSuggestion } from './detectPasteSuggestions';
import type { PasteBannerState } from './usePasteSuggestions';
import './pasteBanner.css';

export interface PasteBannerProps {
  banner: PasteBannerState;
  onOpen: (suggestion: PasteSuggestion) => void;
  onDismiss: () => void;
}

const toolName = (suggestion: PasteSuggestion) => findTool(suggestion.toolId)?.name ?? suggestion.toolId;

/** The floating proposal after a paste: it opens nothing by itself. */
export function PasteBanner({ banner, onOpen, onDismiss }: PasteBannerProps) {
  const [first, ...others] = banner.suggestions;
  return (
    <div className="paste-banner" role="status" aria-live="polite">
      <Sparkles size={16} aria-hidden="true" className="paste-banner-glyph" />
      <span className="paste-banner-text">{`Looks like ${first.label}.`}</span>
      <button type="button" className="paste-banner-open" onClick={() => onOpen(first)}>
        {`Open ${toolName(first)}`}
        <kbd className="paste-banner-key" aria-hidden="true">
          ↵
        </kbd>
      </button>
      {others.map((suggestion) => (
        <button key={suggestion.toolId} type="button" className="paste-banner-other" onClick={() => onOpen(suggestion)}>
          {toolName(suggestion)}
        </button>
      ))}
      <Tip text="Dismiss (Esc)" side="top">
        <button type="button" className="icon-button paste-banner-close" aria-label="Dismiss suggestion" onClick={onDismiss}>
          <X size={16} aria-hidden="true" />
        </button>
      </Tip>
    </div>
  );
}
