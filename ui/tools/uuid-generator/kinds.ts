// The kinds of the Version picker and the namespaces of versions 3 and 5.
export type KindValue = '4' | '1' | '7' | '6' | '3' | '5' | 'ulid';

export const KINDS: readonly { value: KindValue; label: string }[] = [
  { value: '4', label: 'UUID v4 (Random)' },
  { value: '1', label: 'UUID v1 (Time-based)' },
  { value: '7', label: 'UUID v7 (Time-ordered)' },
  { value: '6', label: 'UUID v6 (Time-ordered)' },
  { value: '3', label: 'UUID v3 (Name-based, MD5)' },
  { value: '5', label: 'UUID v5 (Name-based, SHA-1)' },
  { value: 'ulid', label: 'ULID (Sortable)' },
];

export type NamespaceValue = 'DNS' | 'URL' | 'OID' | 'X500' | 'custom';

export const NAMESPACES: readonly { value: NamespaceValue; label: string; uuid: string }[] = [
  { value: 'DNS', label: 'DNS', uuid: '6ba7b810-9dad-11d1-80b4-00c04fd430c8' },
  { value: 'URL', label: 'URL', uuid: '6ba7b811-9dad-11d1-80b4-00c04fd430c8' },
  { value: 'OID', label: 'OID', uuid: '6ba7b812-9dad-11d1-80b4-00c04fd430c8' },
  { value: 'X500', label: 'X.500', uuid: '6ba7b814-9dad-11d1-80b4-00c04fd430c8' },
  { value: 'custom', label: 'Custom UUID', uuid: '' },
];

const UUID_FORM = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

/** The 16 bytes of a UUID in 8-4-4-4-12 form (either case), or null. */
export function namespaceBytes(text: string): Uint8Array | null {
  if (!UUID_FORM.test(text)) return null;
  const hex = text.replace(/-/g, '');
  return Uint8Array.from({ length: 16 }, (_, i) => Number.parseInt(hex.slice(2 * i, 2 * i + 2), 16));
}

/** "Generate 5 UUID v4s", "Generate 1 ULID"; versions 3 and 5 make one. */
export function generateLabel(kind: KindValue, count: number): string {
  const n = kind === '3' || kind === '5' ? 1 : count;
  const noun = kind === 'ulid' ? 'ULID' : `UUID v${kind}`;
  return n === 1 ? `Generate 1 ${noun}` : `Generate ${n.toLocaleString()} ${noun}s`;
}
