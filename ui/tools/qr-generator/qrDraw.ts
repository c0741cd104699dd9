// The PNG drawing: a module at (x, y) covers the pixels from round((x + 4) × scale)
// to round((x + 5) × scale), so neighbouring modules meet without gaps.
import type { EncodedCode } from './qrEncode';

export const QUIET_ZONE = 4;

export function modulePixels(module: number, scale: number): [number, number] {
  return [Math.round((module + QUIET_ZONE) * scale), Math.round((module + QUIET_ZONE + 1) * scale)];
}

/** The logo's square in modules (side odd, centred), as the core's logoArea (tests/logo_area.twin.json there). */
export function logoArea(n: number): { start: number; size: number } {
  let size = Math.round(n * 0.22);
  if (size % 2 === 0) size -= 1;
  return { start: (n - size) / 2, size };
}

export function drawCode(canvas: HTMLCanvasElement, code: EncodedCode, size: number, logo: HTMLImageElement | null): boolean {
  canvas.width = size;
  canvas.height = size;
  const context = canvas.getContext('2d');
  if (!context) return false;
  const scale = size / (code.n + 2 * QUIET_ZONE);
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, size, size);
  context.fillStyle = '#000000';
  for (let y = 0; y < code.n; y++) {
    const [top, bottom] = modulePixels(y, scale);
    for (let x = 0; x < code.n; x++) {
      if (!code.modules[y * code.n + x]) continue;
      const [left, right] = modulePixels(x, scale);
      context.fillRect(left, top, right - left, bottom - top);
    }
  }
  if (logo) {
    const area = logoArea(code.n);
    const [from] = modulePixels(area.start, scale);
    const [, to] = modulePixels(area.start + area.size - 1, scale);
    context.fillStyle = '#ffffff';
    context.fillRect(from, from, to - from, to - from);
    const room = (area.size - 1) * scale;
    const fit = Math.min(room / (logo.naturalWidth || 1), room / (logo.naturalHeight || 1));
    const width = (logo.naturalWidth || 1) * fit;
    const height = (logo.naturalHeight || 1) * fit;
    const centre = (from + to) / 2;
    context.imageSmoothingEnabled = true;
    context.drawImage(logo, centre - width / 2, centre - height / 2, width, height);
  }
  return true;
}
