import createDOMPurify, { type DOMPurify } from 'dompurify';

/** Elements that could restyle the preview, load or submit something, or nest a page. */
const FORBIDDEN = ['style', 'link', 'meta', 'base', 'form', 'button', 'textarea', 'select', 'option', 'iframe', 'frame', 'frameset', 'object', 'embed'];

let purifier: DOMPurify | null = null;

/** Our own instance, so that its hooks never act on another tool's sanitising. */
function markdownPurifier(): DOMPurify {
  if (purifier) return purifier;
  const instance = createDOMPurify(window);
  instance.addHook('uponSanitizeElement', (node, data) => {
    if (data.tagName === 'input' && (node as Element).getAttribute('type')?.toLowerCase() !== 'checkbox') node.parentNode?.removeChild(node);
  });
  instance.addHook('afterSanitizeAttributes', (node) => {
    if (node.nodeName === 'INPUT') (node as Element).setAttribute('disabled', '');
    // Links open outside the frame through the preview's base target, never their own.
    else if (node.nodeName === 'A' || node.nodeName === 'AREA') (node as Element).removeAttribute('target');
  });
  purifier = instance;
  return instance;
}

/** The rendered HTML with everything unsafe removed, as a detached body to count and serialise. */
export function sanitizeMarkdownHtml(html: string): HTMLElement {
  return markdownPurifier().sanitize(html, {
    FORBID_TAGS: FORBIDDEN,
    RETURN_DOM: true,
  }) as HTMLElement;
}

const REMOTE = /^\s*(?:https?:)?\/\//i;
// The blanks and the address are each taken whole (the lookahead's capture cannot give
// characters back), so long runs of blanks are not split every way on a failure.
const STYLE_URL = /url\(\s*(?!\s)(['"]?)(?=([^'")]*))\2\1\s*\)/gi;

function isRemoteElement(element: Element): boolean {
  for (const name of ['src', 'poster']) {
    const value = element.getAttribute(name);
    if (value !== null && REMOTE.test(value)) return true;
  }
  const srcset = element.getAttribute('srcset');
  if (srcset?.split(',').some((candidate) => REMOTE.test(candidate))) return true;
  const style = element.getAttribute('style');
  return style !== null && [...style.matchAll(STYLE_URL)].some((match) => REMOTE.test(match[2]));
}

/** How many images, sources, videos and styled elements would load something remote. */
export function countRemoteImages(root: HTMLElement): number {
  let count = 0;
  for (const element of root.querySelectorAll('img, source, video, [style]')) if (isRemoteElement(element)) count += 1;
  return count;
}
