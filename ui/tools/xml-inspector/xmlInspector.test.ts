// @vitest-environment jsdom
// jsdom's XPath does not resolve prefixes as browsers do: namespace resolution is
// checked in the browser (tests/e2e/xml-inspector.e2e.ts).
import { describe, expect, it } from 'vitest';
import { declaresDtd, DTD_REFUSED, parseXmlChecked, TOO_LONG, XML_CHARACTER_LIMIT } from './checkedXml';
import { BAD_NAMESPACES, evaluateXPath, NO_MATCHES, readNamespaceLines } from './xpath';

const EXAMPLE = '<root><item id="1">Hello</item><item id="2">World</item></root>';

function query(text: string, expression: string, namespaces = '') {
  const parsed = parseXmlChecked(text);
  if (!parsed.ok) throw new Error(parsed.message);
  return evaluateXPath(parsed.value, expression, namespaces);
}

describe('checked parsing', () => {
  it('refuses a DTD or entity outside comments and CDATA, in any case', () => {
    expect(declaresDtd('<!DOCTYPE a><a/>')).toBe(true);
    expect(declaresDtd('<a><!entity x "y"></a>')).toBe(true);
    expect(declaresDtd('<!-- <!DOCTYPE a> --><a><![CDATA[<!ENTITY x>]]></a>')).toBe(false);
    expect(parseXmlChecked('<!doctype a><a/>')).toEqual({ ok: false, message: DTD_REFUSED });
  });

  it('takes exactly the limit and refuses one character more', () => {
    const body = 'x'.repeat(XML_CHARACTER_LIMIT - 7);
    expect(parseXmlChecked(`<a>${body}</a>`).ok).toBe(true);
    expect(parseXmlChecked(`<a>${body}x</a>`)).toEqual({ ok: false, message: TOO_LONG });
  });

  it('reports a parse error with a trimmed message, but not a document’s own parsererror element', () => {
    const broken = parseXmlChecked('<a><b></a>');
    expect(broken.ok).toBe(false);
    if (!broken.ok) expect(broken.message.length).toBeGreaterThan(0);
    expect(parseXmlChecked('<a><parsererror>mine</parsererror></a>').ok).toBe(true);
  });
});

describe('XPath', () => {
  it.each([
    ['count(//item)', '2'],
    ['//item/@id', '1\n2'],
    ['//item[1]', '<item id="1">Hello</item>'],
    ['//missing', NO_MATCHES],
    ['1 div 0', 'Infinity'],
    ['0.1 + 0.2', '0.30000000000000004'],
    ['//item = "World"', 'true'],
    ['string(//item[2])', 'World'],
  ])('%s gives %j', (expression, expected) => {
    expect(query(EXAMPLE, expression)).toEqual({ ok: true, value: expected });
  });

  it('gives the whole document for a blank expression', () => {
    expect(query(EXAMPLE, '  ')).toEqual({ ok: true, value: EXAMPLE });
  });

  it('refuses namespace lines without a prefix or a URI', () => {
    for (const lines of ['=urn:a', 'x=', 'x', ' =urn:a']) expect(readNamespaceLines(lines)).toEqual({ ok: false, message: BAD_NAMESPACES });
  });
});
