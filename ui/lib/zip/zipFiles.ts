import { zipSync } from 'fflate';

export interface ZipEntry {
  name: string;
  bytes: Uint8Array;
}

/** Makes names unique in order: a repeat gets -2, -3, … before its last extension. */
export function uniqueNames(names: readonly string[]): string[] {
  const used = new Set<string>();
  return names.map((name) => {
    let candidate = name;
    if (used.has(candidate)) {
      const dot = name.lastIndexOf('.');
      const stem = dot > 0 ? name.slice(0, dot) : name;
      const extension = dot > 0 ? name.slice(dot) : '';
      for (let n = 2; used.has(candidate); n++) candidate = `${stem}-${n}${extension}`;
    }
    used.add(candidate);
    return candidate;
  });
}

export interface ZipOptions {
  /** Stored without compression: for entries that are compressed already, or must stay byte-addressable. */
  store?: boolean;
}

/** A ZIP archive of the entries, deflated at level 6 (or stored), repeated names made unique. */
export function zipFiles(entries: readonly ZipEntry[], { store = false }: ZipOptions = {}): Uint8Array {
  const names = uniqueNames(entries.map((entry) => entry.name));
  const files: Record<string, Uint8Array> = {};
  entries.forEach((entry, index) => {
    files[names[index]] = entry.bytes;
  });
  return zipSync(files, { level: store ? 0 : 6 });
}
