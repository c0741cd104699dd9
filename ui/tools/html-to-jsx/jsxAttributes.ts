// An element's attributes as JSX props, in source order.
import { ATTRIBUTE_RENAMES, BOOLEAN_ATTRIBUTES, EVENT_NAMES } from './jsxTables';
import { attributeValue, commentBody } from './jsxText';
import { styleObject } from './styleObject';

export const SVG_NS = 'http://www.w3.org/2000/svg';

export interface JsxProps {
  props: string[];
  /** Event attributes that became empty handlers. */
  handlers: number;
}

const camelName = (name: string) => name.replace(/(?<![-:])[-:]+([a-zA-Z0-9])/g, (_, ch: string) => ch.toUpperCase());

function eventProp(name: string, code: string): string {
  const event = name.slice(2).toLowerCase();
  const suffix = EVENT_NAMES[event] ?? event.charAt(0).toUpperCase() + event.slice(1);
  const note = code.trim() ? ` /* ${commentBody(code.trim())} */` : '';
  return `on${suffix}={() => {}${note}}`;
}

function propName(name: string, inSvg: boolean): string {
  if (name === 'class') return 'className';
  if ((inSvg || name.includes(':')) && name !== 'xmlns') return camelName(name);
  return ATTRIBUTE_RENAMES[name] ?? name;
}

export function jsxProps(element: Element): JsxProps {
  const tag = element.localName;
  const inSvg = element.namespaceURI === SVG_NS;
  const props: string[] = [];
  let handlers = 0;
  for (const { name, value } of Array.from(element.attributes)) {
    if (name === 'style') {
      const style = styleObject(value);
      if (style) props.push(`style=${style}`);
    } else if (/^on[a-z]+$/i.test(name)) {
      handlers++;
      props.push(eventProp(name, value));
    } else if (/^(data|aria)-/i.test(name)) {
      props.push(`${name.toLowerCase()}=${attributeValue(value)}`);
    } else if (name === 'value' && (tag === 'input' || tag === 'select')) {
      props.push(`defaultValue=${attributeValue(value)}`);
    } else if (name === 'checked' && tag === 'input') {
      props.push('defaultChecked');
    } else if (!inSvg && BOOLEAN_ATTRIBUTES.has(name) && (value === '' || value.toLowerCase() === name)) {
      props.push(propName(name, inSvg));
    } else {
      props.push(`${propName(name, inSvg)}=${attributeValue(value)}`);
    }
  }
  // React fills a textarea from defaultValue; children would make it complain.
  if (tag === 'textarea' && element.textContent) props.push(`defaultValue=${attributeValue(element.textContent)}`);
  return { props, handlers };
}
