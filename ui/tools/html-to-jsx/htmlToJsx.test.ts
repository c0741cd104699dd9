// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { htmlToJsx, NAME_ERROR, SAMPLE_HTML as PLACEHOLDER } from './htmlToJsx';
import { styleKey, styleObject } from './styleObject';

const jsx = (html: string) => {
  const result = htmlToJsx(html, false, '');
  if (!result.ok) throw new Error(result.message);
  return result.jsx;
};

describe('htmlToJsx', () => {
  it('converts the sample with its renames, style object and one stub handler', () => {
    expect(htmlToJsx(PLACEHOLDER, false, 'Component')).toEqual({
      ok: true,
      handlers: 1,
      jsx: [
        '<div className="card" style={{ marginTop: "8px" }}>',
        '  <label htmlFor="email">Email</label>',
        '  <input id="email" type="email" required />',
        '  <button onClick={() => {} /* send() */}>Send</button>',
        '</div>',
      ].join('\n'),
    });
  });

  it.each([
    ['<input type="checkbox" checked>', '<input type="checkbox" defaultChecked />'],
    ['<input value="a"><select value="b"></select>', '<>\n  <input defaultValue="a" />\n  <select defaultValue="b" />\n</>'],
    ['<textarea>x\n y</textarea>', '<textarea defaultValue={"x\\n y"} />'],
    ['<input disabled="disabled" readonly hidden="no">', '<input disabled readOnly hidden="no" />'],
    ['<div data-X="1" aria-label="a&amp;b;" title="say &quot;hi&quot;"></div>', '<div data-x="1" aria-label={"a&b;"} title={"say \\"hi\\""} />'],
    ['<td colspan="2" tabindex="0" accept-charset="u">a</td>', '<td colSpan="2" tabIndex="0" acceptCharset="u">a</td>'],
    ['<svg viewBox="0 0 1 1"><path stroke-width="2" xlink:href="#a" class="c"></path></svg>', '<svg viewBox="0 0 1 1">\n  <path strokeWidth="2" xlinkHref="#a" className="c" />\n</svg>'],
    ['<div ondblclick="a()" onfocusout="" onmouseenter="x */ y" onfoo="z"></div>', '<div\n  onDoubleClick={() => {} /* a() */}\n  onBlur={() => {}}\n  onMouseEnter={() => {} /* x * / y */}\n  onFoo={() => {} /* z */}\n/>'],
    ['<p style="/* c */ ;color:red;  background: url(a;b) ; --My-Var: 1; -ms-transform: x; -webkit-box-shadow: y; x:"></p>', // One attribute stays on the tag's line however long it is.
      '<p style={{ color: "red", background: "url(a;b)", "--My-Var": "1", msTransform: "x", WebkitBoxShadow: "y" }} />'],
    ['<p style=" ; "></p>', '<p />'],
  ])('converts the attributes of %j', (html, expected) => {
    expect(jsx(html)).toBe(expected);
  });

  it.each([
    ['<p>a {b} < c</p>', '<p>a {"{"}b{"}"} &lt; c</p>'],
    ['<p>&amp;copy; &amp;x &gt;\u00a0</p>', '<p>&amp;copy; &x &gt;&nbsp;</p>'],
    ['<pre>  a\n b</pre>', '<pre>{`  a\n b`}</pre>'],
    ['<pre>a`b\\c${d}</pre>', '<pre>{`a\\`b\\\\c\\${d}`}</pre>'],
    ['<style>a{}</style>', '<style>a{"{"}{"}"}</style>'],
    ['<!-- note */ here -->', '<>\n  {/* note * / here */}\n</>'],
    ['plain text', '<>\n  plain text\n</>'],
    ['<p>one</p>\n<p>two</p>', '<>\n  <p>one</p>\n  <p>two</p>\n</>'],
    ['  \n ', ''],
  ])('writes the text of %j', (html, expected) => {
    expect(jsx(html)).toBe(expected);
  });

  it('keeps meaningful spaces between inline children when the line breaks', () => {
    const words = 'word '.repeat(14).trim();
    expect(jsx(`<p>\n  ${words} <b>bold</b> <i>it</i>\n  tail <a href="#">end</a></p>`)).toBe(
      ['<p>', `  ${words}{" "}`, '  <b>bold</b>', '  {" "}', '  <i>it</i>', '  {" "}tail{" "}', '  <a href="#">end</a>', '</p>'].join('\n'),
    );
  });

  it('breaks a long tag into one attribute a line, measuring in UTF-16 units', () => {
    const html = '<input id="a-fairly-long-identifier" name="another-long-name" placeholder="Type here please">';
    expect(jsx(html)).toBe(
      ['<input', '  id="a-fairly-long-identifier"', '  name="another-long-name"', '  placeholder="Type here please"', '/>'].join('\n'),
    );
    // 80 columns exactly fit; one more does not.
    const fits = `<p>${'x'.repeat(73)}</p>`;
    expect(jsx(fits)).toBe(fits);
    expect(jsx(`<p>${'x'.repeat(74)}</p>`)).toBe(`<p>\n  ${'x'.repeat(74)}\n</p>`);
    const astral = `<p>${'😀'.repeat(37)}</p>`; // 74 units
    expect(jsx(astral)).toBe(`<p>\n  ${'😀'.repeat(37)}\n</p>`);
  });

  it('parses whole documents, head and body, or a fragment', () => {
    expect(jsx('<!doctype html><html lang="en"><body><p>x</p></body></html>')).toBe('<html lang="en"><head /><body><p>x</p></body></html>');
    expect(jsx('<head><title>t</title></head><body>b</body>')).toBe('<>\n  <head><title>t</title></head>\n  <body>b</body>\n</>');
    expect(jsx('<body class="x"><p>b</p></body>')).toBe('<body className="x"><p>b</p></body>');
    expect(jsx('<header>h</header>')).toBe('<header>h</header>');
    // Parsed, never run.
    expect(jsx('<img src="x" onerror="alert(1)"><script>alert(2)</script>')).toBe(
      '<>\n  <img src="x" onError={() => {} /* alert(1) */} />\n  <script>alert(2)</script>\n</>',
    );
  });

  it('wraps in a named component, checking the name first', () => {
    expect(htmlToJsx('<br>', true, ' Card ')).toEqual({
      ok: true,
      handlers: 0,
      jsx: 'export function Card() {\n  return (\n    <br />\n  );\n}',
    });
    for (const name of ['card', '1Card', 'Ca-rd', '']) {
      expect(htmlToJsx('<br>', true, name)).toEqual({ ok: false, message: NAME_ERROR });
    }
    expect(htmlToJsx('<br>', false, 'card').ok).toBe(true);
  });
});

describe('style keys', () => {
  it.each([
    ['margin-top', 'marginTop'],
    ['MARGIN-TOP', 'marginTop'],
    ['-ms-transform', 'msTransform'],
    ['-moz-user-select', 'MozUserSelect'],
    ['--Brand-Color', '--Brand-Color'],
  ])('%s is %s', (property, key) => expect(styleKey(property)).toBe(key));

  it('keeps quoted semicolons inside a value', () => {
    expect(styleObject('content: "a;b"; font-family: \'x;y\'')).toBe('{{ content: "\\"a;b\\"", fontFamily: "\'x;y\'" }}');
  });
});
