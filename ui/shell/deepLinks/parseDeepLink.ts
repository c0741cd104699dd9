// Turns a `brambixapp:` link into a navigation request. Links that do not parse, use another
// scheme, name an unknown tool or an unknown target are ignored (null), never reported.
export const DEEP_LINK_SCHEME = 'brambixapp';

export type DeepLinkRequest =
  | { readonly kind: 'home' }
  | { readonly kind: 'open'; readonly toolId: string }
  | { readonly kind: 'search'; readonly query: string };

function decodeSegment(segment: string): string | null {
  try {
    return decodeURIComponent(segment).trim();
  } catch {
    return null;
  }
}

export function parseDeepLink(link: string, isKnownId: (id: string) => boolean): DeepLinkRequest | null {
  let url: URL;
  try {
    url = new URL(link.trim());
  } catch {
    return null;
  }
  if (url.protocol !== `${DEEP_LINK_SCHEME}:`) return null;

  const segments: string[] = [];
  for (const raw of [url.host, ...url.pathname.split('/')]) {
    const segment = decodeSegment(raw);
    if (segment === null) return null;
    if (segment) segments.push(segment);
  }
  const [target, argument] = segments;

  if (target === undefined || target === 'home') return { kind: 'home' };
  if (target === 'open' || target === 'tool') {
    const id = argument?.toLowerCase();
    return id !== undefined && isKnownId(id) ? { kind: 'open', toolId: id } : null;
  }
  if (target === 'search') {
    const query = url.searchParams.get('q') ?? argument ?? '';
    return { kind: 'search', query: query.trim() };
  }
  return null;
}
