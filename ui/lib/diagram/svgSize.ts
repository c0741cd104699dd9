// The rendered SVG made self-sized: its width and height become attributes (from the
// viewBox, rounded up, else its numeric width and height, else 300 × 150), and the
// library's max-width style goes, so the image shows and exports at its own size.

export interface SizedSvg {
  svg: string;
  width: number;
  height: number;
}

const DEFAULT_SIZE = { width: 300, height: 150 };

function viewBoxSize(root: Element): { width: number; height: number } | null {
  const parts = (root.getAttribute('viewBox') ?? '').trim().split(/[\s,]+/).map(Number);
  if (parts.length !== 4) return null;
  const [, , width, height] = parts;
  return width > 0 && height > 0 ? { width: Math.ceil(width), height: Math.ceil(height) } : null;
}

function attributeSize(root: Element): { width: number; height: number } | null {
  const width = Number(root.getAttribute('width') ?? '');
  const height = Number(root.getAttribute('height') ?? '');
  return root.getAttribute('width') && root.getAttribute('height') && width > 0 && height > 0 ? { width, height } : null;
}

function withoutMaxWidth(style: string): string {
  return style
    .split(';')
    .filter((rule) => rule.trim() !== '' && rule.split(':')[0].trim().toLowerCase() !== 'max-width')
    .join(';');
}

export function sizeSvg(svg: string): SizedSvg {
  const document = new DOMParser().parseFromString(svg, 'image/svg+xml');
  const root = document.documentElement;
  const size = viewBoxSize(root) ?? attributeSize(root) ?? DEFAULT_SIZE;
  root.setAttribute('width', String(size.width));
  root.setAttribute('height', String(size.height));
  const style = root.getAttribute('style');
  if (style !== null) {
    const kept = withoutMaxWidth(style);
    if (kept.trim() === '') root.removeAttribute('style');
    else root.setAttribute('style', kept);
  }
  return { svg: new XMLSerializer().serializeToString(document), ...size };
}
