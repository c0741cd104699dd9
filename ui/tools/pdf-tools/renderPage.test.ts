import { expect, it } from 'vitest';
import { limitedScale, MAX_PIXELS, MAX_SIDE } from './renderPage';

const sides = (width: number, height: number, scale: number) => [Math.ceil(width * scale - 1e-6), Math.ceil(height * scale - 1e-6)];

it('keeps the asked scale when it fits, and shrinks to the side and area limits otherwise', () => {
  expect(limitedScale(612, 792, 150 / 72)).toBe(150 / 72);
  // A 200-inch banner at 300 DPI: the long side is held at 16000 pixels.
  const banner = limitedScale(14400, 720, 300 / 72);
  expect(Math.max(...sides(14400, 720, banner))).toBeLessThanOrEqual(MAX_SIDE);
  expect(Math.max(...sides(14400, 720, banner))).toBeGreaterThan(MAX_SIDE - 20);
  // A 50-inch square at 300 DPI: the area is held at 120 million pixels.
  const square = limitedScale(3600, 3600, 300 / 72);
  const [w, h] = sides(3600, 3600, square);
  expect(w * h).toBeLessThanOrEqual(MAX_PIXELS);
  expect(w * h).toBeGreaterThan(MAX_PIXELS * 0.99);
  // A thumbnail is at most 240 pixels a side and never enlarged.
  expect(Math.max(...sides(612, 792, limitedScale(612, 792, 1, 240)))).toBe(240);
  expect(limitedScale(100, 50, 1, 240)).toBe(1);
});
