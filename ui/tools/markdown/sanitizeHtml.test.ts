// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { countRemoteImages, sanitizeMarkdownHtml } from './sanitizeHtml';

const clean = (html: string) => sanitizeMarkdownHtml(html).innerHTML;

describe('sanitiser policy', () => {
  it.each([
    ['<script>alert(1)</script><p>x</p>', '<p>x</p>'],
    ['<p onclick="x()">a</p>', '<p>a</p>'],
    ['<form action="/x"><input type="text" name="q"></form>', ''],
    ['<iframe src="https://x"></iframe><object></object><embed>', ''],
    ['<style>body{}</style><link rel="stylesheet" href="x"><meta http-equiv="refresh"><base href="x">', ''],
    ['<button>b</button><textarea>t</textarea><select><option>o</option></select>', 'bto'],
    ['<a href="https://x" target="_top">l</a><map><area target="_parent"></map>', '<a href="https://x">l</a><map><area></map>'],
    ['<kbd>K</kbd><sub>2</sub><details><summary>s</summary>d</details>', '<kbd>K</kbd><sub>2</sub><details><summary>s</summary>d</details>'],
    ['<a href="javascript:alert(1)">x</a>', '<a>x</a>'],
  ])('%j', (html, expected) => {
    expect(clean(html)).toBe(expected);
  });

  it('keeps checkboxes only, and disables them', () => {
    const body = sanitizeMarkdownHtml('<li><input type="checkbox" checked> a</li><input type="password"><input>');
    const inputs = body.querySelectorAll('input');
    expect(inputs).toHaveLength(1);
    expect(inputs[0].getAttribute('type')).toBe('checkbox');
    expect(inputs[0].hasAttribute('disabled')).toBe(true);
  });
});

describe('remote image count', () => {
  it.each([
    ['<img src="https://x/a.png"><img src="http://x/b.png">', 2],
    ['<img src=" //cdn/x.png">', 1],
    ['<img src="data:image/png;base64,AA"><img src="/local.png">', 0],
    ['<img src="a.png" srcset="a.png 1x, https://x/b.png 2x">', 1],
    ['<video poster="https://x/p.jpg"></video>', 1],
    ['<picture><source srcset="https://x/a.webp"><img src="data:,"></picture>', 1],
    ['<div style="background: url( \'https://x/bg.png\' )">x</div>', 1],
    ['<span style="background:url(data:image/png;base64,AA)">x</span>', 0],
    ['<img src="https://x/a.png" style="background:url(https://x/b.png)">', 1],
  ])('%j counts %i', (html, count) => {
    expect(countRemoteImages(sanitizeMarkdownHtml(html))).toBe(count);
  });
});
