// Every text the tool offers for one final SVG tree.
import { runToEnd } from '../../lib/async/runInSlices';
import { nativeBase64 } from '../../lib/base64/nativeBase64';
import { serializeSteps } from './serializeSvg';

export interface SvgOutputs {
  svg: string;
  urlEncoded: string;
  base64: string;
  background: string;
  mask: string;
  img: string;
  width: string | null;
  height: string | null;
}

const NUMBER = /^\s*(\d+(?:\.\d*)?|\.\d+)(?:px)?\s*$/;

function base64Of(bytes: Uint8Array): string {
  const native = nativeBase64();
  if (native) return native.encode(bytes, false);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

/** The size from width and height, else from the viewBox. */
export function svgSize(root: Element): { width: string | null; height: string | null } {
  const box = (root.getAttribute('viewBox') ?? '').trim().split(/[\s,]+/);
  const fromBox = (index: number) => (box.length === 4 ? (NUMBER.exec(box[index])?.[1] ?? null) : null);
  const own = (name: string) => NUMBER.exec(root.getAttribute(name) ?? '')?.[1] ?? null;
  return { width: own('width') ?? fromBox(2), height: own('height') ?? fromBox(3) };
}

/** The SVG for a url(): quotes that cannot end the CSS string and the characters URLs reserve, escaped. */
function* urlEncodedDataUri(root: Element): Generator<void, string> {
  const compact = (yield* serializeSteps(root, "'")).replace(/\s+/g, ' ');
  yield;
  const escaped = compact.replace(/["%#<>{}\\]/g, (ch) => `%${ch.charCodeAt(0).toString(16).toUpperCase()}`);
  return `data:image/svg+xml,${escaped}`;
}

/** The outputs in steps, so that a large drawing's can be written in slices. */
export function* outputSteps(root: Element): Generator<void, SvgOutputs> {
  const svg = yield* serializeSteps(root, '"');
  const mini = yield* urlEncodedDataUri(root);
  yield;
  const { width, height } = svgSize(root);
  const mask = [
    '.icon {',
    `  width: ${width === null ? '1em' : `${width}px`};`,
    `  height: ${height === null ? '1em' : `${height}px`};`,
    '  background-color: currentColor;',
    `  -webkit-mask-image: url("${mini}");`,
    `  mask-image: url("${mini}");`,
    '  -webkit-mask-repeat: no-repeat;',
    '  mask-repeat: no-repeat;',
    '  -webkit-mask-size: contain;',
    '  mask-size: contain;',
    '}',
  ].join('\n');
  const src = mini.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  const img = `<img src="${src}" alt=""${width === null ? '' : ` width="${width}"`}${height === null ? '' : ` height="${height}"`}>`;
  yield;
  return {
    svg,
    urlEncoded: mini,
    base64: `data:image/svg+xml;base64,${base64Of(new TextEncoder().encode(svg))}`,
    background: `background-image: url("${mini}");`,
    mask,
    img,
    width,
    height,
  };
}

export const svgOutputs = (root: Element): SvgOutputs => runToEnd(outputSteps(root));
