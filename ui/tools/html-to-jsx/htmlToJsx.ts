// HTML text to JSX markup, optionally inside an exported function component.
import { runToEnd } from '../../lib/async/runInSlices';
import { JsxWriter } from './jsxLayout';
import { topLevelNodes } from './parseHtml';

/** The input's placeholder: one of each kind of change the tool makes. */
export const SAMPLE_HTML = [
  '<div class="card" style="margin-top: 8px">',
  '  <label for="email">Email</label>',
  '  <input id="email" type="email" required>',
  '  <button onclick="send()">Send</button>',
  '</div>',
].join('\n');

export const NAME_ERROR = 'The component name must start with a capital letter and use only letters, digits, $, or _.';

export type JsxResult = { ok: true; jsx: string; handlers: number } | { ok: false; message: string };

/** The conversion, yielding between elements so that a long document can be converted in slices. */
export function* convertHtml(html: string, wrap: boolean, name: string): Generator<void, JsxResult> {
  const component = name.trim();
  if (wrap && !/^[A-Z][A-Za-z0-9$_]*$/.test(component)) return { ok: false, message: NAME_ERROR };
  if (html.trim() === '') return { ok: true, jsx: '', handlers: 0 };
  const nodes = topLevelNodes(html);
  if (nodes.length === 0) return { ok: true, jsx: '', handlers: 0 };

  const writer = new JsxWriter();
  const depth = wrap ? 2 : 0;
  const indent = '  '.repeat(depth);
  const markup =
    nodes.length === 1 && nodes[0].nodeType === Node.ELEMENT_NODE
      ? yield* writer.element(nodes[0] as Element, depth)
      : [`${indent}<>`, ...(yield* writer.children(nodes, depth + 1)), `${indent}</>`];
  const lines = wrap ? [`export function ${component}() {`, '  return (', ...markup, '  );', '}'] : markup;
  return { ok: true, jsx: lines.join('\n'), handlers: writer.handlers };
}

export function htmlToJsx(html: string, wrap: boolean, name: string): JsxResult {
  return runToEnd(convertHtml(html, wrap, name));
}
