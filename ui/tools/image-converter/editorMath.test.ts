import { describe, expect, it } from 'vitest';
import { cropFromFractions, editProblem, outputForCrop, rotatedSize, scaledCrop, shownScale } from './editorMath';

const source = { width: 400, height: 300 };

describe('cropFromFractions', () => {
  it.each([
    // Either drag direction gives the same rectangle.
    [{ x: 0.1, y: 0.2 }, { x: 0.5, y: 0.6 }, { x: 40, y: 60, width: 160, height: 120 }],
    [{ x: 0.5, y: 0.6 }, { x: 0.1, y: 0.2 }, { x: 40, y: 60, width: 160, height: 120 }],
    // Outside the image: held to the edges.
    [{ x: -0.5, y: -1 }, { x: 1.5, y: 2 }, { x: 0, y: 0, width: 400, height: 300 }],
    // A click without a drag still has one pixel; at the far edge it stays inside.
    [{ x: 0.5, y: 0.5 }, { x: 0.5, y: 0.5 }, { x: 200, y: 150, width: 1, height: 1 }],
    [{ x: 1, y: 1 }, { x: 1, y: 1 }, { x: 399, y: 299, width: 1, height: 1 }],
    // Fractions that fall between pixels take the pixels they touch.
    [{ x: 0.0026, y: 0 }, { x: 0.0074, y: 0.01 }, { x: 1, y: 0, width: 2, height: 3 }],
  ])('%j to %j', (from, to, rect) => expect(cropFromFractions(from, to, source)).toEqual(rect));
});

describe('output size after a crop (lock on)', () => {
  const crop = { x: 0, y: 0, width: 200, height: 100 };
  it.each([
    ['width', { width: 300, height: 999 }, 100, { width: 300, height: 150 }],
    ['height', { width: 999, height: 75 }, 100, { width: 150, height: 75 }],
    ['percent', { width: 1, height: 1 }, 33, { width: 66, height: 33 }],
    ['width', { width: 1, height: 1 }, 100, { width: 1, height: 1 }],
  ] as const)('mode %s', (mode, output, scale, expected) => expect(outputForCrop(crop, mode, output, scale)).toEqual(expected));

  it('scales and shows the scale', () => {
    expect(scaledCrop({ x: 0, y: 0, width: 333, height: 3 }, 50)).toEqual({ width: 167, height: 2 });
    expect(shownScale(100, 300)).toBe(33.3);
    expect(shownScale(300, 200)).toBe(150);
  });
});

describe('editProblem', () => {
  const whole = { x: 0, y: 0, width: 400, height: 300 };
  const output = { width: 400, height: 300 };
  it.each([
    [whole, output, 0, null],
    [{ ...whole, width: 10.5 }, output, 0, 'Use whole pixels for crop and output dimensions.'],
    [whole, { width: 400, height: 299.5 }, 0, 'Use whole pixels for crop and output dimensions.'],
    [{ ...whole, x: 1 }, output, 0, 'Crop must stay inside the original image and contain at least one pixel.'],
    [{ ...whole, width: 0 }, output, 0, 'Crop must stay inside the original image and contain at least one pixel.'],
    [{ ...whole, y: -1 }, output, 0, 'Crop must stay inside the original image and contain at least one pixel.'],
    [whole, { width: 16385, height: 1 }, 0, 'Output must be 1–16,384 pixels per side and at most 32 megapixels.'],
    [whole, { width: 0, height: 1 }, 0, 'Output must be 1–16,384 pixels per side and at most 32 megapixels.'],
    [whole, { width: 8000, height: 4001 }, 0, 'Output must be 1–16,384 pixels per side and at most 32 megapixels.'],
    [whole, { width: 8000, height: 4000 }, 270, null],
    [whole, output, 45, 'Rotation must be a quarter turn.'],
  ])('%j %j %d', (crop, size, rotation, problem) => expect(editProblem(crop, size, rotation, source)).toBe(problem));

  it('swaps the sides for a quarter turn', () => {
    expect(rotatedSize({ width: 400, height: 300 }, 90)).toEqual({ width: 300, height: 400 });
    expect(rotatedSize({ width: 400, height: 300 }, 180)).toEqual({ width: 400, height: 300 });
  });
});
