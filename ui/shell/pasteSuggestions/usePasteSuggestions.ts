// The shell's paste listener and the banner's state. The pasted text lives only in this
// state while the banner is open: it is never logged, stored, or put in any address.
import { useCallback, useEffect, useRef, useState } from 'react';
import { classifyWithoutCore, loadCoreChecks } from './coreChecks';
import { detectPasteSuggestions, type CoreChecks, type PasteSuggestion } from './detectPasteSuggestions';
import { isControlFocused, isIgnoredPasteTarget, isTextFieldFocused } from './ignoredTargets';

export const BANNER_LIFETIME_MS = 15_000;

export interface PasteBannerState {
  /** The trimmed pasted text. */
  text: string;
  /** One to three, best first. */
  suggestions: readonly PasteSuggestion[];
}

export interface PasteSuggestions {
  banner: PasteBannerState | null;
  open: (suggestion: PasteSuggestion) => void;
  dismiss: () => void;
}

/**
 * Listens while `active` (the preference is on and no overlay is open). `onOpen` gets the
 * chosen suggestion and the text once the banner has closed.
 */
export function usePasteSuggestions(
  active: boolean,
  knownIds: ReadonlySet<string>,
  onOpen: (suggestion: PasteSuggestion, text: string) => void,
): PasteSuggestions {
  const [banner, setBanner] = useState<PasteBannerState | null>(null);
  const latestPaste = useRef(0);

  useEffect(() => {
    if (!active) return;
    const onPaste = (event: ClipboardEvent) => {
      if (isIgnoredPasteTarget(event.target)) return;
      const text = event.clipboardData?.getData('text/plain') ?? '';
      const paste = ++latestPaste.current;
      const show = (suggestions: PasteSuggestion[]) => {
        if (suggestions.length > 0) setBanner({ text: text.trim(), suggestions });
        return suggestions.length > 0;
      };
      const classify = (checks: CoreChecks) => detectPasteSuggestions(text, knownIds, checks);
      const quick = classifyWithoutCore(classify);
      if (quick) {
        if (show(quick)) event.preventDefault();
        return;
      }
      // The text needs the core: classify once it is loaded, unless a newer paste came first.
      void loadCoreChecks().then((checks) => {
        if (paste === latestPaste.current) show(classify(checks));
      });
    };
    document.addEventListener('paste', onPaste);
    return () => document.removeEventListener('paste', onPaste);
  }, [active, knownIds]);

  const dismiss = useCallback(() => setBanner(null), []);
  const latestOnOpen = useRef(onOpen);
  latestOnOpen.current = onOpen;
  const open = useCallback(
    (suggestion: PasteSuggestion) => {
      if (!banner) return;
      setBanner(null);
      latestOnOpen.current(suggestion, banner.text);
    },
    [banner],
  );

  // Each new banner (a new paste included) gets the full time again.
  useEffect(() => {
    if (!banner) return;
    const timer = setTimeout(dismiss, BANNER_LIFETIME_MS);
    return () => clearTimeout(timer);
  }, [banner, dismiss]);

  useEffect(() => {
    if (!banner || !active) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.isComposing) return;
      if (event.key === 'Enter' && !isControlFocused()) {
        event.preventDefault();
        open(banner.suggestions[0]);
      } else if (event.key === 'Escape' && !isTextFieldFocused()) {
        event.preventDefault();
        dismiss();
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [banner, active, open, dismiss]);

  return { banner, open, dismiss };
}
