// In the desktop window, links to other sites open in the system browser instead
// of replacing the interface. In a browser the browser handles them.
import { invokeHost } from './hostChannel';
import { isDesktopHost } from './hostBridge';

const EXTERNAL_SCHEMES = new Set(['http:', 'https:', 'mailto:']);

function externalAddress(event: MouseEvent, doc: Document): string | null {
  const target = event.target as Element | null;
  const link = target?.closest?.('a[href], area[href]') as HTMLAnchorElement | HTMLAreaElement | null;
  if (!link || link.hasAttribute('download')) return null;
  let address: URL;
  try {
    address = new URL(link.href, doc.baseURI);
  } catch {
    return null;
  }
  if (!EXTERNAL_SCHEMES.has(address.protocol)) return null;
  // An opaque origin ("null") is never the page's own.
  const ownOrigin = window.location.origin;
  if (address.origin !== 'null' && address.origin === ownOrigin) return null;
  return address.href;
}

export function interceptExternalLinks(doc: Document = document): () => void {
  if (!isDesktopHost()) return () => undefined;
  const onClick = (event: MouseEvent) => {
    const address = externalAddress(event, doc);
    if (!address) return;
    event.preventDefault();
    invokeHost('open_external', { url: address }).catch((error: unknown) =>
      console.error('Failed to open external link:', error),
    );
  };
  doc.addEventListener('click', onClick);
  return () => doc.removeEventListener('click', onClick);
}
