// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { finishSvg, prepareSvg, svgNotice, SVGO_FAILED_NOTE, type SvgResult } from './convertSvg';
import { positionInTypedText, SVG_NS_NOTE, XLINK_NS_NOTE } from './namespaces';
import { runSvgoJob } from './svgoRun';

const NS = 'xmlns="http://www.w3.org/2000/svg"';

function convert(text: string, optimized: string | null = null): SvgResult {
  const prepared = prepareSvg(text);
  return prepared.ok ? finishSvg(prepared, optimized) : prepared;
}

function ok(text: string, optimized: string | null = null) {
  const result = convert(text, optimized);
  if (!result.ok) throw new Error(result.message);
  return result;
}

describe('cleaning', () => {
  it('removes scripts, handlers and script links, and says so', () => {
    const result = ok(
      `<svg ${NS} xmlns:xlink="http://www.w3.org/1999/xlink" onload="x()"><script>alert(1)</script>` +
        '<a href="java\tscript:alert(2)"><rect onclick="y()" width="1"/></a><a xlink:href=" VBScript:z"/><a href="https://e.x/"/></svg>',
    );
    expect(result.svg).toBe(`<svg ${NS}><a><rect width="1"/></a><a/><a href="https://e.x/"/></svg>`);
    expect(result.removed).toEqual({ scripts: 1, handlers: 4 });
    expect(svgNotice(result)).toBe('The SVG contained 1 script and 4 event handlers or javascript: links. The outputs do not include them.');
    expect(svgNotice(ok(`<svg ${NS}><script/><script/></svg>`))).toBe('The SVG contained 2 scripts. The outputs do not include them.');
    expect(svgNotice(ok(`<svg ${NS} onclick="a()"/>`))).toBe('The SVG contained 1 event handler or javascript: link. The outputs do not include them.');
  });

  it('drops editor data, metadata, comments, prolog and indentation, keeping CDATA and used prefixes', () => {
    const result = ok(
      '<?xml version="1.0"?>\n<!-- made by hand -->\n' +
        `<svg ${NS} xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"` +
        ' xmlns:i="http://ns.adobe.com/AdobeIllustrator/10.0/" xmlns:x="urn:x" xmlns:unused="urn:u" xmlns:sketch="http://www.bohemiancoding.com/sketch/ns">\n' +
        '  <metadata>m</metadata>\n  <sodipodi:namedview/>\n  <i:pgf>data</i:pgf>\n' +
        '  <g inkscape:label="Layer" i:knockout="Off" x:keep="1" sketch:type="a">\n    <text>  a   b </text>\n  </g>\n' +
        '  <style><![CDATA[ .a{fill:red} ]]></style>\n</svg>',
    );
    expect(result.svg).toBe(`<svg ${NS} xmlns:x="urn:x"><g x:keep="1"><text> a b </text></g><style><![CDATA[ .a{fill:red} ]]></style></svg>`);
  });
});

describe('namespaces and parsing', () => {
  it('adds missing namespaces with notes', () => {
    const result = ok('<svg viewBox="0 0 2 2"><use xlink:href="#a"/></svg>');
    expect(result.svg).toBe(`<svg ${NS} xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 2 2"><use xlink:href="#a"/></svg>`);
    expect(result.notes).toEqual([SVG_NS_NOTE, XLINK_NS_NOTE]);
    expect(ok(`<svg ${NS} data-x="a>b"/>`).notes).toEqual([]);
  });

  it.each([
    ['<html><body/></html>', 'The root element is <html>. An SVG file starts with <svg>.'],
    ['<svg xmlns="urn:other"/>', 'The root element is <svg>. An SVG file starts with <svg>.'],
  ])('rejects %s', (text, message) => expect(convert(text)).toEqual({ ok: false, message }));

  it.each([
    ['<svg viewBox="0 0 1 1"><g></svg>'],
    ['<svg viewBox="0 0 1 1">\n<g></svg>'],
    ['<?xml version="1.0"?>\n  <svg><g></svg>'],
  ])('places a parse error of %j in the text as typed, not after the added namespace', (text) => {
    const typed = new DOMParser().parseFromString(text, 'image/svg+xml').getElementsByTagName('parsererror')[0];
    expect(convert(text)).toEqual({ ok: false, message: typed.textContent });
  });

  it.each([
    // The engines' two ways of writing a position; 35 characters were added after "<svg", from column 5 of line 2.
    ['error on line 2 at column 75: Opening and ending tag mismatch', 'error on line 2 at column 40: Opening and ending tag mismatch'],
    ['2:75: unexpected close tag.', '2:40: unexpected close tag.'],
    ['2:20: inside the added text', '2:5: inside the added text'],
    ['2:3: before it', '2:3: before it'],
    ['3:75: a later line', '3:75: a later line'],
    ['no position at all', 'no position at all'],
  ])('moves %j back to the typed text', (message, typed) => {
    expect(positionInTypedText(message, 'x\n<svg', { at: 6, length: 35 })).toBe(typed);
  });

  it('reports the parser message for markup that is not well-formed', () => {
    const result = convert('<svg><g></svg>');
    expect(result.ok).toBe(false);
    if (!result.ok) expect(result.message).not.toMatch(/This page contains|Below is a rendering|^\s|\s$/);
  });
});

describe('outputs', () => {
  it('writes every output from the final SVG', () => {
    const result = ok(`<svg ${NS} viewBox="0, 0 24 24"><path d="M0 0" fill="#f00"/><text>"5%" {x} a&amp;b's</text></svg>`);
    const mini = `data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0, 0 24 24'><path d='M0 0' fill='%23f00'/><text>%225%25%22 %7Bx%7D a&amp;b's</text></svg>`
      .replace(/</g, '%3C')
      .replace(/>/g, '%3E');
    expect(result.urlEncoded).toBe(mini);
    expect(result.background).toBe(`background-image: url("${mini}");`);
    expect(result.mask.split('\n').slice(0, 5)).toEqual(['.icon {', '  width: 24px;', '  height: 24px;', '  background-color: currentColor;', `  -webkit-mask-image: url("${mini}");`]);
    expect(result.img).toBe(`<img src="${mini.replace(/&/g, '&amp;')}" alt="" width="24" height="24">`);
    expect(atob(result.base64.slice('data:image/svg+xml;base64,'.length))).toBe(result.svg);
    expect(result.svg).toContain(`<text>"5%" {x} a&amp;b's</text>`);
  });

  it.each([
    ['width="32px" height="16" viewBox="0 0 24 24"', '32', '16'],
    ['width="50%" viewBox="0 0 24 12"', '24', '12'],
    ['viewBox="0 0 24"', null, null],
    ['', null, null],
  ])('takes the size from %s', (attributes, width, height) => {
    const result = ok(`<svg ${NS} ${attributes}/>`);
    expect([result.width, result.height]).toEqual([width, height]);
    if (width === null) expect(result.mask).toContain('  width: 1em;\n  height: 1em;');
  });

  it('escapes attribute quotes for each serialisation', () => {
    const result = ok(`<svg ${NS} aria-label="a &quot;b&quot; 'c' &lt;"/>`);
    expect(result.svg).toBe(`<svg ${NS} aria-label="a &quot;b&quot; 'c' &lt;"/>`);
    expect(result.urlEncoded).toContain('aria-label=\'a %22b%22 &apos;c&apos; &lt;\'');
  });
});

describe('optimiser', () => {
  it('uses the optimised SVG when it is still an SVG, else the cleaned one with a note', async () => {
    const cleaned = prepareSvg(`<svg ${NS} viewBox="0 0 24 24">\n  <g>\n    <path d="M 12.000 2.000 L 22.000 20.000 L 2.000 20.000 Z" fill="#ff0000"/>\n  </g>\n</svg>`);
    if (!cleaned.ok) throw new Error(cleaned.message);
    const reply = await runSvgoJob({ kind: 'optimize', svg: cleaned.cleaned });
    if (!reply.ok) throw new Error(reply.message);
    const result = finishSvg(cleaned, reply.svg);
    expect(result.ok && result.optimized).toBe(true);
    if (result.ok) {
      expect(result.svg.length).toBeLessThan(cleaned.cleaned.length);
      expect(result.svg).toContain('viewBox="0 0 24 24"');
    }
    expect(finishSvg(cleaned, '<p>not svg</p>')).toMatchObject({ ok: true, optimized: false, notes: [SVGO_FAILED_NOTE], svg: cleaned.cleaned });
  });
});
