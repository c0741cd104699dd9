// The bridge object inside the desktop window: each operation is one host command
// or subscription, and host failures become log lines or returned texts so that a
// host problem never breaks the interface.
import type { HostChannel } from './hostChannel';
import { errorText, invokeOn } from './hostChannel';
import type { HostBridge, ToolManifest } from './hostBridge';
import { platformName } from './platformName';
import { subscribe } from './subscription';
import { createUpdateManager, type UpdateTimers } from './updateManager';

export const HOST_EVENTS = {
  openCommandPalette: 'open-command-palette',
  newDeepLinks: 'deep-link://new-url',
} as const;

function eachLink(payload: unknown, callback: (link: string) => void): void {
  if (!Array.isArray(payload)) return;
  for (const link of payload) if (typeof link === 'string') callback(link);
}

export function createDesktopBridge(host: HostChannel, updateTimers?: UpdateTimers): HostBridge {
  const call = <T>(command: string, args?: Record<string, unknown>) => invokeOn<T>(host, command, args);
  const listenTo = (event: string) => (deliver: (payload: unknown) => void) => host.listen(event, deliver);
  const updates = createUpdateManager(host, updateTimers);
  // The host answers "restarted" once per load, so the answer is asked for once and shared.
  let restartAnswer: Promise<boolean> | null = null;
  const pageRestarted = () =>
    (restartAnswer ??= call<boolean>('page_restarted').then(
      (restarted) => restarted === true,
      () => false,
    ));

  return {
    platform: platformName(host.platform),

    getVersion: () => call<string>('app_version'),

    async setWindowTheme(theme) {
      try {
        await call('set_window_theme', { theme: theme ?? null });
      } catch (error) {
        console.error('Failed to set the window theme:', error);
      }
    },

    setGlobalShortcut(accelerator) {
      return call('set_global_shortcut', { accelerator: accelerator ?? null }).then(
        () => null,
        (error: unknown) => errorText(error),
      );
    },

    async writeToolManifest(manifest: ToolManifest) {
      try {
        await call('write_tool_manifest', { manifest });
      } catch (error) {
        console.error('Failed to write the tool list for launchers:', error);
      }
    },

    watchPageScripts(watching) {
      call('watch_page_scripts', { watching }).catch((error: unknown) => console.error('Failed to set the page watch:', error));
    },

    pageRestarted,

    onOpenCommandPalette(callback) {
      return subscribe(listenTo(HOST_EVENTS.openCommandPalette), () => callback(), (error) =>
        console.error('Failed to listen for the command palette event:', error),
      );
    },

    onDeepLink(callback) {
      let cancelled = false;
      const deliver = (link: string) => {
        if (!cancelled) callback(link);
      };
      // Links the application was started with; a failed read is not worth a word. After the
      // host restarted the page they are among the tabs that come back, and opening them again
      // would also clear the message that says what happened.
      pageRestarted()
        .then((restarted) => (restarted ? null : call<unknown>('deep_link_start_urls')))
        .then(
          (links) => eachLink(links, deliver),
          () => undefined,
        );
      const stop = subscribe(listenTo(HOST_EVENTS.newDeepLinks), (payload) => eachLink(payload, deliver), (error) =>
        console.error('Failed to listen for links:', error),
      );
      return () => {
        cancelled = true;
        stop();
      };
    },

    getUpdateState: updates.getUpdateState,
    onUpdateState: updates.onUpdateState,
    checkForUpdates: updates.checkForUpdates,
    downloadUpdate: updates.downloadUpdate,
    setAutoUpdate: updates.setAutoUpdate,
    installUpdate: updates.installUpdate,
  };
}
