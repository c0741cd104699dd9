// YAML data as JSON text for readers that keep numbers exact: BigInt integers are
// written as their digits. Infinity and NaN (YAML's .inf and .nan) have no JSON
// form and are written as the strings ".inf", "-.inf" and ".nan". Iterative, so
// deep data cannot overflow the stack.
class KeyMark {
  constructor(readonly key: string) {}
}

export function yamlValueToJson(value: unknown): string {
  const out: string[] = [];
  const stack: unknown[] = [value];
  const CLOSE_ARRAY = Symbol('close array');
  const CLOSE_OBJECT = Symbol('close object');
  const COMMA = Symbol('comma');
  while (stack.length > 0) {
    const item = stack.pop();
    if (item instanceof KeyMark) out.push(`${JSON.stringify(item.key)}:`);
    else if (item === CLOSE_ARRAY) out.push(']');
    else if (item === CLOSE_OBJECT) out.push('}');
    else if (item === COMMA) out.push(',');
    else if (typeof item === 'bigint') out.push(item.toString());
    else if (typeof item === 'number') out.push(Number.isFinite(item) ? JSON.stringify(item) : JSON.stringify(Number.isNaN(item) ? '.nan' : item > 0 ? '.inf' : '-.inf'));
    else if (item instanceof Date) out.push(JSON.stringify(item.toISOString()));
    else if (Array.isArray(item)) {
      out.push('[');
      stack.push(CLOSE_ARRAY);
      for (let i = item.length - 1; i >= 0; i--) {
        stack.push(item[i]);
        if (i > 0) stack.push(COMMA);
      }
    } else if (item instanceof Map || (item !== null && typeof item === 'object')) {
      const entries = item instanceof Map ? [...item.entries()].map(([k, v]) => [String(k), v] as const) : Object.entries(item);
      out.push('{');
      stack.push(CLOSE_OBJECT);
      for (let i = entries.length - 1; i >= 0; i--) {
        stack.push(entries[i][1]);
        stack.push(new KeyMark(entries[i][0]));
        if (i > 0) stack.push(COMMA);
      }
    } else if (item === undefined) out.push('null');
    else out.push(JSON.stringify(item));
  }
  return out.join('');
}
