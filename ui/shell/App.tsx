// The window frame: sidebar, title bar with tabs, content area, and the overlays above them.
// Navigation lives in memory only; each start shows the home page with no tabs.
import { useCallback, useEffect, useMemo, useReducer, useRef } from 'react';
import { getHostBridge } from '../bridge/hostBridge';
import { NotificationHost, notifications } from '../widgets/notifications';
import { findTool, isKnownId, toolsForIds, type Tool } from './catalog/catalog';
import { parseDeepLink } from './deepLinks/parseDeepLink';
import { ContentArea } from './frame/ContentArea';
import { HomePage } from './frame/HomePage';
import { Sidebar } from './frame/Sidebar';
import { SidebarFooter } from './frame/SidebarFooter';
import { TabContextMenu } from './frame/TabContextMenu';
import { panelElementId } from './frame/TabStrip';
import { TitleBar } from './frame/TitleBar';
import { TipProvider } from './frame/Tip';
import { useHostMetadata } from './frame/useHostMetadata';
import { isNarrowWindow, useWindowWidth } from './frame/useWindowWidth';
import { navigationReducer, type NavigationAction } from './navigation/navigationReducer';
import { cycleTab, initialNavigationState, type NavigationState } from './navigation/navigationState';
import { useRestartRecovery } from './navigation/useRestartRecovery';
import { useInAppShortcuts } from './navigation/useInAppShortcuts';
import { useWindowTabKeys, type WindowTabKey } from './navigation/useWindowTabKeys';
import { CommandPalette } from './palette/CommandPalette';
import { handOffText, KNOWN_TOOL_IDS, PasteBanner, usePasteSuggestions, type PasteSuggestion } from './pasteSuggestions';
import { getPreferences, noteOpened, setThemePreference, toggleFavorite, usePreferences } from './preferences';
import { deferred, whenLoaded } from './overlays/deferred';
import type { SettingsSection } from './settings/SettingsDialog';
import { updateStatusText } from './settings/updateStatus';
import { useUpdateReadyNotice } from './settings/useUpdateReadyNotice';
import {
  favoriteIndexOf,
  isMacPlatform,
  useGlobalShortcutRegistration,
  useKeyBindings,
  useShortcutText,
  type ShortcutActionId,
} from './shortcuts';
import { useAppearance } from './theme/useAppearance';
import { useOpenWhatsNewWhenUnseen, useWhatsNew } from './whatsNew/useWhatsNew';
import './iconButton.css';
import './frame/frame.css';

// The dialogs are not needed for the first paint: their code (with the dialog
// primitives and the Markdown reader) is fetched once the frame is up. The palette and
// the tab menu stay: they are small, and the palette takes typing the moment it opens.
const SettingsDialog = deferred(() => import('./settings/SettingsDialog').then((module) => module.SettingsDialog));
const WhatsNewDialog = deferred(() => import('./whatsNew/WhatsNewDialog').then((module) => module.WhatsNewDialog));
const OVERLAYS = [SettingsDialog, WhatsNewDialog];

function preloadOverlays() {
  OVERLAYS.forEach((overlay) => void overlay.preload().catch(() => undefined));
}

type Nav = NavigationState<Tool>;
const reducer = navigationReducer as (state: Nav, action: NavigationAction<Tool>) => Nav;

function startState(): Nav {
  return initialNavigationState<Tool>(getPreferences().sidebarOnLaunch && !isNarrowWindow());
}

export function App() {
  // Whether a host is present is decided once, at start.
  const bridge = useMemo(() => getHostBridge(), []);
  const mac = isMacPlatform(bridge?.platform ?? null);
  const prefs = usePreferences();
  const bindings = useKeyBindings();
  const paletteShortcut = useShortcutText('open-command-palette');
  const settingsShortcut = useShortcutText('open-settings');
  const narrow = isNarrowWindow(useWindowWidth());
  const [nav, dispatch] = useReducer(reducer, undefined, startState);
  const appearance = useAppearance(prefs.themePreference);
  const { version, updateState } = useHostMetadata(bridge);
  const whatsNew = useWhatsNew(version);
  useGlobalShortcutRegistration();
  useUpdateReadyNotice(updateState);

  // After the first paint, when the page is idle.
  useEffect(() => {
    if (typeof requestIdleCallback === 'function') {
      const idle = requestIdleCallback(preloadOverlays, { timeout: 1000 });
      return () => cancelIdleCallback(idle);
    }
    const timer = setTimeout(preloadOverlays, 0);
    return () => clearTimeout(timer);
  }, []);

  const favorites = useMemo(() => toolsForIds(prefs.favorites), [prefs.favorites]);
  const recents = useMemo(() => toolsForIds(prefs.recents), [prefs.recents]);
  const activeId = nav.active?.id ?? null;

  const openTool = useCallback((tool: Tool | null) => {
    notifications.dismissAll();
    if (tool) noteOpened(tool.id);
    dispatch({ type: 'open-tool', tool, narrow: isNarrowWindow() });
  }, []);
  const closeTabs = useCallback(
    (ids: ReadonlySet<string>, preferredId: string | null) => dispatch({ type: 'close-tabs', ids, preferredId }),
    [],
  );
  const openPalette = useCallback((query = '') => dispatch({ type: 'open-palette', query }), []);
  const openSettings = useCallback(
    (section: SettingsSection = 'general') => whenLoaded(SettingsDialog, () => dispatch({ type: 'open-settings', section })),
    [],
  );
  const openWhatsNew = useCallback(() => whenLoaded(WhatsNewDialog, () => dispatch({ type: 'open-whats-new' })), []);
  // On start the note opens by itself, unless the person has opened something else while its
  // code was on the way (the note stays unseen, its dot showing).
  const overlayNow = useRef(nav.overlay);
  overlayNow.current = nav.overlay;
  const openWhatsNewOnStart = useCallback(
    () =>
      whenLoaded(WhatsNewDialog, () => {
        if (overlayNow.current === null) dispatch({ type: 'open-whats-new' });
      }),
    [],
  );
  useOpenWhatsNewWhenUnseen(version, openWhatsNewOnStart);

  const openIds = useMemo(() => nav.tabs.map((tool) => tool.id), [nav.tabs]);
  const reopenTabs = useCallback((ids: readonly string[], active: string | null) => {
    for (const tool of [...toolsForIds(ids), ...toolsForIds(active ? [active] : [])]) {
      dispatch({ type: 'open-tool', tool, narrow: isNarrowWindow() });
    }
  }, []);
  useRestartRecovery(bridge, openIds, activeId, reopenTabs);

  // After tabs close, focus the new active tab (or Home) once the frame has been drawn.
  useEffect(() => {
    const request = nav.focusRequest;
    if (!request) return;
    const frame = requestAnimationFrame(() => {
      document.getElementById(request.toolId === null ? 'workspace-home' : `tab-${request.toolId}`)?.focus();
    });
    return () => cancelAnimationFrame(frame);
  }, [nav.focusRequest]);

  // Deep links and the host's palette event (host only).
  useEffect(() => {
    if (!bridge) return;
    const stopLinks = bridge.onDeepLink((link) => {
      const request = parseDeepLink(link, isKnownId);
      if (!request) return;
      dispatch({ type: 'close-dialogs' });
      if (request.kind === 'home') openTool(null);
      else if (request.kind === 'open') openTool(findTool(request.toolId) ?? null);
      else openPalette(request.query);
    });
    const stopPalette = bridge.onOpenCommandPalette(() => openPalette(''));
    return () => {
      stopLinks();
      stopPalette();
    };
  }, [bridge, openTool, openPalette]);

  const overlayOpen = nav.overlay !== null;

  // A hand-off retries while the tool's view loads; a newer one or the shell's end stops it.
  const stopHandOff = useRef<(() => void) | null>(null);
  useEffect(() => () => stopHandOff.current?.(), []);
  const openPasted = useCallback(
    (suggestion: PasteSuggestion, text: string) => {
      const tool = findTool(suggestion.toolId);
      if (!tool) return;
      openTool(tool);
      stopHandOff.current?.();
      stopHandOff.current = handOffText(panelElementId(tool.id), text);
    },
    [openTool],
  );
  const paste = usePasteSuggestions(prefs.pasteSuggestions && !overlayOpen, KNOWN_TOOL_IDS, openPasted);

  useInAppShortcuts(!overlayOpen, bindings, (action: ShortcutActionId) => {
    const favorite = favoriteIndexOf(action);
    if (favorite !== null) {
      // The numbers follow the stored list: a stored id that left the catalog keeps its place
      // and its shortcut does nothing.
      const tool = findTool(getPreferences().favorites[favorite] ?? '');
      if (tool) openTool(tool);
      return;
    }
    if (action === 'open-command-palette') openPalette('');
    else if (action === 'go-home') openTool(null);
    else if (action === 'toggle-sidebar') dispatch({ type: 'toggle-sidebar' });
    else if (action === 'open-settings') openSettings('general');
  });

  useWindowTabKeys(bridge !== null && !overlayOpen, mac, (key: WindowTabKey) => {
    if (key === 'close') {
      if (activeId) closeTabs(new Set([activeId]), null);
      return;
    }
    const next = cycleTab(nav.tabs, activeId, key === 'next' ? 1 : -1);
    if (!next) return;
    openTool(next);
    requestAnimationFrame(() => document.getElementById(`tab-${next.id}`)?.focus());
  });

  const menuTool = nav.tabMenu ? nav.tabs.find((tool) => tool.id === nav.tabMenu!.toolId) : undefined;
  const favoriteIds = new Set(prefs.favorites);

  return (
    <TipProvider delayDuration={500}>
      <div className="shell" data-mac={mac || undefined}>
        <Sidebar
          open={nav.sidebarOpen}
          floating={narrow}
          mac={mac}
          filter={nav.filter}
          onFilterChange={(text) => dispatch({ type: 'set-filter', text })}
          expanded={nav.expanded}
          onToggleCategory={(category) => dispatch({ type: 'toggle-category', category })}
          activeId={activeId}
          favorites={favorites}
          onOpenTool={openTool}
          onToggleFavorite={toggleFavorite}
          onOpenPalette={() => openPalette('')}
          paletteShortcut={paletteShortcut}
          onClose={() => dispatch({ type: 'set-sidebar', open: false })}
          footer={
            <SidebarFooter
              hasHost={bridge !== null}
              version={version}
              whatsNew={whatsNew.note ? { unseen: whatsNew.unseen, onOpen: openWhatsNew } : null}
              updateState={updateState}
              updateText={updateStatusText(updateState)}
              onOpenUpdates={() => openSettings('updates')}
              settingsShortcut={settingsShortcut}
              onOpenSettings={() => openSettings('general')}
            />
          }
        />
        {narrow && nav.sidebarOpen && (
          <div className="sidebar-backdrop" aria-hidden="true" onClick={() => dispatch({ type: 'set-sidebar', open: false })} />
        )}
        <div className="main-column">
          <TitleBar
            mac={mac}
            sidebarOpen={nav.sidebarOpen}
            onToggleSidebar={() => dispatch({ type: 'toggle-sidebar' })}
            tabs={nav.tabs}
            activeId={activeId}
            onOpenTool={openTool}
            onCloseTab={(id) => closeTabs(new Set([id]), null)}
            onOpenMenu={(toolId, x, y) => dispatch({ type: 'open-tab-menu', menu: { toolId, x, y } })}
            onOpenPalette={() => openPalette('')}
            activeTool={nav.active}
            activeIsFavorite={activeId !== null && favoriteIds.has(activeId)}
            onToggleFavorite={toggleFavorite}
            appearance={appearance}
            onSwitchAppearance={setThemePreference}
          />
          <ContentArea
            tabs={nav.tabs}
            activeId={activeId}
            home={
              <HomePage
                recents={recents}
                favorites={favorites}
                mac={mac}
                paletteShortcut={paletteShortcut}
                onOpenPalette={() => openPalette('')}
                onOpenTool={openTool}
              />
            }
          />
        </div>
      </div>

      {nav.overlay?.kind === 'whats-new' && version !== null && (
        <WhatsNewDialog.Component version={version} onClose={() => dispatch({ type: 'close-whats-new' })} />
      )}
      {menuTool && nav.tabMenu && (
        <TabContextMenu
          key={`${menuTool.id}:${nav.tabMenu.x}:${nav.tabMenu.y}`}
          tool={menuTool}
          tabs={nav.tabs}
          x={nav.tabMenu.x}
          y={nav.tabMenu.y}
          onDismiss={() => dispatch({ type: 'close-tab-menu' })}
          onCloseTabs={closeTabs}
        />
      )}
      {nav.overlay?.kind === 'palette' && (
        <CommandPalette
          // A new request (the host's shortcut, a search link) starts over even while it is open.
          key={nav.paletteRequest}
          initialQuery={nav.overlay.query}
          favorites={favorites}
          recents={recents}
          onOpenTool={openTool}
          onClose={() => dispatch({ type: 'close-palette' })}
        />
      )}
      {nav.overlay?.kind === 'settings' && (
        <SettingsDialog.Component
          section={nav.overlay.section}
          onSectionChange={openSettings}
          onClose={() => dispatch({ type: 'close-settings' })}
          hasHost={bridge !== null}
          appVersion={version}
          updateState={updateState}
          onOpenWhatsNew={whatsNew.note ? openWhatsNew : null}
        />
      )}
      {paste.banner && <PasteBanner banner={paste.banner} onOpen={paste.open} onDismiss={paste.dismiss} />}
      <NotificationHost />
    </TipProvider>
  );
}
