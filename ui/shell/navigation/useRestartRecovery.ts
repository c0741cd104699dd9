// The desktop host restarts the page when a previewed script holds it in an endless loop
// (every frame runs on the page's thread there, so nothing inside the page can stop it).
// The open tabs are mirrored into the session's storage, which outlives such a reload, and
// come back after it with a message; an ordinary start still opens on home.
import { useEffect, useMemo, useRef } from 'react';
import type { HostBridge } from '../../bridge/hostBridge';
import { notifications } from '../../widgets';

export const OPEN_TABS_KEY = 'brambix-open-tabs';
export const PAGE_RESTARTED_MESSAGE =
  'A preview script did not respond for 5 seconds, so the window was reloaded to stop it. Your tabs are back; what they held was cleared.';

interface SavedTabs {
  tabs: string[];
  active: string | null;
}

function readSavedTabs(): SavedTabs {
  try {
    const saved = JSON.parse(sessionStorage.getItem(OPEN_TABS_KEY) ?? 'null') as Partial<SavedTabs> | null;
    const tabs = Array.isArray(saved?.tabs) ? saved.tabs.filter((id): id is string => typeof id === 'string') : [];
    return { tabs, active: typeof saved?.active === 'string' ? saved.active : null };
  } catch {
    return { tabs: [], active: null };
  }
}

export function useRestartRecovery(
  bridge: HostBridge | null,
  openIds: readonly string[],
  activeId: string | null,
  reopen: (ids: readonly string[], activeId: string | null) => void,
): void {
  // Read before the mirror below writes the new page's empty list over it.
  const saved = useMemo(readSavedTabs, []);

  useEffect(() => {
    try {
      sessionStorage.setItem(OPEN_TABS_KEY, JSON.stringify({ tabs: openIds, active: activeId }));
    } catch {
      // Storage may be full or switched off; the tabs then simply do not come back.
    }
  }, [openIds, activeId]);

  // The host answers once per load: ask once, also when the effect runs twice in development.
  const asked = useRef(false);
  useEffect(() => {
    if (!bridge || asked.current) return;
    asked.current = true;
    void bridge.pageRestarted().then((restarted) => {
      if (!restarted) return;
      reopen(saved.tabs, saved.active);
      notifications.error(PAGE_RESTARTED_MESSAGE, { duration: 10_000 });
    });
  }, [bridge, reopen, saved]);
}
