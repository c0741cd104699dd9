import { describe, expect, it } from 'vitest';
import { CUSTOM, deviceFor, RESPONSIVE } from './devices';
import { draggedWidth, settledSide, sizeText, steppedWidth, typedSide, zoomFactor } from './sizing';

describe('device matching', () => {
  it.each([
    [null, null, RESPONSIVE],
    [393, 852, 'iphone-16'],
    [852, 393, 'iphone-16'],
    [1920, 1080, 'full-hd'],
    [393, null, CUSTOM],
    [500, 500, CUSTOM],
  ])('%s × %s is %s', (width, height, id) => {
    expect(deviceFor({ width, height })).toBe(id);
  });
});

describe('sizing', () => {
  const pane = { width: 1000, height: 700 };
  it.each([
    [{ width: 1920, height: null }, null, (1000 - 36) / 1920],
    [{ width: 375, height: 667 }, null, 1],
    [{ width: 375, height: 1400 }, null, (700 - 24) / 1400],
    [{ width: null, height: null }, null, 1],
    [{ width: 1920, height: null }, 125, 1.25],
    [{ width: 3840, height: 3840 }, null, (700 - 24) / 3840],
  ])('zoom of %j at %s', (size, zoom, factor) => {
    expect(zoomFactor(size, zoom, pane)).toBeCloseTo(factor, 6);
  });

  it('never scales below 2 %', () => {
    expect(zoomFactor({ width: 3840, height: null }, null, { width: 40, height: 40 })).toBe(0.02);
  });

  it('caps what is typed and rounds and clamps what is left', () => {
    expect(typedSide('5000')).toBe(3840);
    expect(typedSide('50')).toBe(50);
    expect(typedSide('')).toBeNull();
    expect(settledSide(50)).toBe(200);
    expect(settledSide(412.6)).toBe(413);
    expect(settledSide(null)).toBeNull();
  });

  it('moves the width by twice the drag over the zoom, and by steps on arrows', () => {
    expect(draggedWidth(400, 50, 0.5)).toBe(600);
    expect(draggedWidth(400, -1000, 1)).toBe(200);
    expect(steppedWidth(400, 1, false)).toBe(410);
    expect(steppedWidth(400, -1, true)).toBe(350);
    expect(steppedWidth(3835, 1, false)).toBe(3840);
  });

  it('writes the size for the status', () => {
    expect(sizeText({ width: null, height: null })).toBe('Fills the pane');
    expect(sizeText({ width: 852, height: 393 })).toBe('852 × 393');
    expect(sizeText({ width: 500, height: null })).toBe('500 × Auto');
  });
});
