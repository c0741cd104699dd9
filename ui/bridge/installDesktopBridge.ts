// Plugs the desktop implementations into the bridge when the page runs in the host.
import { createDesktopBridge } from './desktopBridge';
import { interceptExternalLinks } from './externalLinks';
import { currentChannel } from './hostChannel';
import { isDesktopHost, provideDesktopBridge } from './hostBridge';
import { saveThroughHost } from './hostSave';
import { provideHostSave } from './saveBlob';

export function installDesktopBridge(): void {
  const host = currentChannel();
  if (!isDesktopHost() || !host) return;
  provideDesktopBridge(() => createDesktopBridge(host));
  provideHostSave((bytes, name) => saveThroughHost(host, bytes, name));
  interceptExternalLinks(document);
}
