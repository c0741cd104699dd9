// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { renderErrorText } from './renderErrorText';
import { sizeSvg } from './svgSize';
import { pngSize } from './toPng';

describe('renderErrorText', () => {
  it.each([
    ['Parse error on line 2:\n...A-->\n-----^\nExpecting \'NODE\', got \'EOF\'', "Parse error on line 2:\n...A-->\n-----^"],
    ['one\n\n two \nthree\nfour', 'one\n two \nthree'],
    ['Expecting X first\nsecond', 'Expecting X first\nsecond'],
    ['', 'The diagram could not be rendered.'],
    [' \n ', 'The diagram could not be rendered.'],
  ])('%j', (message, expected) => {
    expect(renderErrorText(new Error(message))).toBe(expected);
  });

  it('reads messages that are not Error objects', () => {
    expect(renderErrorText({ message: 'No diagram type detected' })).toBe('No diagram type detected');
    expect(renderErrorText('plain')).toBe('plain');
    expect(renderErrorText(undefined)).toBe('The diagram could not be rendered.');
  });
});

describe('pngSize', () => {
  it.each([
    [100, 50, { width: 200, height: 100 }],
    [5000, 5000, { width: 8192, height: 8192 }],
    [10000, 100, { width: 8192, height: 82 }],
    [0.2, 0.2, { width: 1, height: 1 }],
  ])('%d × %d', (width, height, expected) => {
    expect(pngSize(width, height)).toMatchObject(expected);
  });
});

describe('sizeSvg', () => {
  const svg = (attributes: string) => `<svg xmlns="http://www.w3.org/2000/svg" ${attributes}><g/></svg>`;
  it.each([
    ['viewBox="0 0 120.2 80.9" width="100%" style="max-width: 120px; background: red"', 121, 81],
    ['viewBox="0 0 0 0" width="40" height="30"', 40, 30],
    ['width="100%" height="auto"', 300, 150],
    ['viewBox="-8 -8 10 20"', 10, 20],
  ])('%s', (attributes, width, height) => {
    const sized = sizeSvg(svg(attributes));
    expect(sized).toMatchObject({ width, height });
    const root = new DOMParser().parseFromString(sized.svg, 'image/svg+xml').documentElement;
    expect(root.getAttribute('width')).toBe(String(width));
    expect(root.getAttribute('height')).toBe(String(height));
    expect(root.getAttribute('style') ?? '').not.toMatch(/max-width/);
  });

  it('keeps the other style rules', () => {
    const sized = sizeSvg(svg('viewBox="0 0 10 10" style="max-width:10px;background-color: white"'));
    expect(sized.svg).toContain('style="background-color: white"');
  });
});
