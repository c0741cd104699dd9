// Outlook .msg files for the Email Reader's tests, written by a small compound-file
// writer of our own: 512-byte sectors, streams under 4096 bytes in the mini stream,
// each storage's children chained through their right siblings.

const END = 0xfffffffe;
const FREE = 0xffffffff;
const FAT_SECTOR = 0xfffffffd;

interface Entry {
  parent: number;
  name: string;
  type: 1 | 2 | 5;
  data: Uint8Array;
}

export class CompoundFileWriter {
  private readonly entries: Entry[] = [{ parent: 0, name: 'Root Entry', type: 5, data: new Uint8Array() }];

  storage(parent: number, name: string): number {
    this.entries.push({ parent, name, type: 1, data: new Uint8Array() });
    return this.entries.length - 1;
  }

  stream(parent: number, name: string, data: Uint8Array): number {
    this.entries.push({ parent, name, type: 2, data });
    return this.entries.length - 1;
  }

  build(): Uint8Array {
    const sectorsFor = (bytes: number) => Math.ceil(bytes / 512);
    const starts = this.entries.map(() => END);
    const miniFat: number[] = [];
    const miniParts: Uint8Array[] = [];
    this.entries.forEach((entry, at) => {
      if (at === 0 || entry.type !== 2 || entry.data.length === 0 || entry.data.length >= 4096) return;
      const first = miniFat.length;
      const count = Math.ceil(entry.data.length / 64);
      for (let i = 0; i < count; i += 1) miniFat.push(i + 1 < count ? first + i + 1 : END);
      starts[at] = first;
      const padded = new Uint8Array(count * 64);
      padded.set(entry.data);
      miniParts.push(padded);
    });
    const mini = concat(miniParts);
    const big = this.entries.map((entry, at) => at > 0 && entry.type === 2 && entry.data.length >= 4096);
    const directorySectors = sectorsFor(this.entries.length * 128);
    const miniFatSectors = sectorsFor(miniFat.length * 4);
    const miniSectors = sectorsFor(mini.length);
    const bigSectors = this.entries.reduce((sum, entry, at) => sum + (big[at] ? sectorsFor(entry.data.length) : 0), 0);
    const rest = directorySectors + miniFatSectors + miniSectors + bigSectors;
    let fatSectors = 1;
    while (fatSectors * 128 < fatSectors + rest) fatSectors += 1;
    if (fatSectors > 109) throw new Error('The test writer keeps the FAT in the header: at most 109 sectors.');

    const out = new Uint8Array(512 + (fatSectors + rest) * 512);
    const view = new DataView(out.buffer);
    const fat = new Array<number>(fatSectors * 128).fill(FREE);
    let next = 0;
    const place = (count: number, marker?: number) => {
      const first = next;
      for (let i = 0; i < count; i += 1) fat[first + i] = marker ?? (i + 1 < count ? first + i + 1 : END);
      next += count;
      return count ? first : END;
    };
    const at = (sector: number) => (sector + 1) * 512;
    const fatStart = place(fatSectors, FAT_SECTOR);
    const directoryStart = place(directorySectors);
    const miniFatStart = place(miniFatSectors);
    const miniStart = place(miniSectors);
    starts[0] = miniStart;
    this.entries.forEach((entry, index) => {
      if (!big[index]) return;
      starts[index] = place(sectorsFor(entry.data.length));
      out.set(entry.data, at(starts[index]));
    });
    if (miniSectors) out.set(mini, at(miniStart));
    miniFat.forEach((value, i) => view.setUint32(at(miniFatStart) + 4 * i, value, true));
    fat.forEach((value, i) => view.setUint32(at(fatStart) + 4 * i, value, true));

    out.set([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
    view.setUint16(24, 0x3e, true);
    view.setUint16(26, 3, true);
    view.setUint16(28, 0xfffe, true);
    view.setUint16(30, 9, true);
    view.setUint16(32, 6, true);
    view.setUint32(44, fatSectors, true);
    view.setUint32(48, directoryStart, true);
    view.setUint32(56, 4096, true);
    view.setUint32(60, miniFatSectors ? miniFatStart : END, true);
    view.setUint32(64, miniFatSectors, true);
    view.setUint32(68, END, true);
    for (let i = 0; i < 109; i += 1) view.setUint32(76 + 4 * i, i < fatSectors ? fatStart + i : FREE, true);

    const child = this.entries.map(() => FREE);
    const right = this.entries.map(() => FREE);
    const last = this.entries.map(() => FREE);
    this.entries.forEach((entry, index) => {
      if (index === 0) return;
      if (last[entry.parent] === FREE) child[entry.parent] = index;
      else right[last[entry.parent]] = index;
      last[entry.parent] = index;
    });
    for (let index = 0; index < directorySectors * 4; index += 1) {
      const base = at(directoryStart + Math.floor(index / 4)) + 128 * (index % 4);
      view.setUint32(base + 68, FREE, true);
      view.setUint32(base + 72, FREE, true);
      view.setUint32(base + 76, FREE, true);
      const entry = this.entries[index];
      if (!entry) continue;
      const name = entry.name.slice(0, 31);
      for (let i = 0; i < name.length; i += 1) view.setUint16(base + 2 * i, name.charCodeAt(i), true);
      view.setUint16(base + 64, 2 * (name.length + 1), true);
      out[base + 66] = entry.type;
      out[base + 67] = 1;
      view.setUint32(base + 72, right[index], true);
      view.setUint32(base + 76, child[index], true);
      view.setUint32(base + 116, entry.type === 1 ? 0 : starts[index], true);
      view.setUint32(base + 120, index === 0 ? mini.length : entry.data.length, true);
    }
    return out;
  }
}

function concat(parts: Uint8Array[]): Uint8Array {
  const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let offset = 0;
  for (const part of parts) {
    out.set(part, offset);
    offset += part.length;
  }
  return out;
}

export function utf16le(text: string): Uint8Array {
  const out = new Uint8Array(text.length * 2);
  for (let i = 0; i < text.length; i += 1) {
    out[2 * i] = text.charCodeAt(i) & 0xff;
    out[2 * i + 1] = text.charCodeAt(i) >> 8;
  }
  return out;
}

const hex4 = (id: number) => id.toString(16).toUpperCase().padStart(4, '0');

/** Adds Outlook properties to one storage of a writer. */
export class MsgStorage {
  constructor(
    readonly writer: CompoundFileWriter,
    readonly id = 0,
  ) {}

  /** A Unicode string (001F), with the terminating NUL Outlook writes. */
  unicode(id: number, text: string): this {
    this.writer.stream(this.id, `__substg1.0_${hex4(id)}001F`, concat([utf16le(text), new Uint8Array(2)]));
    return this;
  }

  /** An 8-bit string (001E), bytes in the message's code page. */
  eightBit(id: number, bytes: Uint8Array | number[]): this {
    this.writer.stream(this.id, `__substg1.0_${hex4(id)}001E`, concat([Uint8Array.from(bytes), new Uint8Array(1)]));
    return this;
  }

  binary(id: number, bytes: Uint8Array): this {
    this.writer.stream(this.id, `__substg1.0_${hex4(id)}0102`, bytes);
    return this;
  }

  /** "__properties_version1.0": a header of `header` bytes, then 16-byte records. */
  fixed(header: number, values: [tag: number, value: bigint][]): this {
    const out = new Uint8Array(header + 16 * values.length);
    const view = new DataView(out.buffer);
    values.forEach(([tag, value], i) => {
      view.setUint32(header + 16 * i, tag, true);
      view.setBigUint64(header + 16 * i + 8, value, true);
    });
    this.writer.stream(this.id, '__properties_version1.0', out);
    return this;
  }

  storage(name: string): MsgStorage {
    return new MsgStorage(this.writer, this.writer.storage(this.id, name));
  }
}

/** FILETIME ticks (100 ns since 1601) of an instant. */
export function fileTime(date: Date): bigint {
  return (BigInt(date.getTime()) + 11_644_473_600_000n) * 10_000n;
}

export const MSG_PNG = Uint8Array.from(
  atob('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=='),
  (c) => c.charCodeAt(0),
);
export const MSG_PDF_TEXT = '%PDF-1.4 quarterly figures';

/**
 * An Outlook message as Outlook writes one that was composed, not received: no
 * transport headers; sender and recipients as properties; an HTML body that shows
 * an attached image by content id; a PDF attachment; an embedded message.
 */
export function quarterlyMsg(): Uint8Array {
  const writer = new CompoundFileWriter();
  const root = new MsgStorage(writer);
  root
    .fixed(32, [
      [0x3fde0003, 65001n],
      [0x00390040, fileTime(new Date('2024-10-01T10:00:00Z'))],
    ])
    .unicode(0x0037, 'Quarterly € report')
    .unicode(0x0c1a, 'René Example')
    .unicode(0x0c1f, '/o=Example/ou=Admin/cn=rene')
    .unicode(0x5d01, 'rene@example.com')
    .unicode(0x0e04, 'Jane Doe; Bob')
    .unicode(0x1035, '<report-1@example.com>')
    .unicode(0x1000, 'Café figures attached.')
    .binary(
      0x1013,
      new TextEncoder().encode(
        '<html><head><meta charset="utf-8"></head><body><p>Café figures <img alt="logo" src="cid:logo@example"></p></body></html>',
      ),
    );
  root
    .storage('__recip_version1.0_#00000000')
    .fixed(8, [[0x0c150003, 1n]])
    .unicode(0x3001, 'Jane Doe')
    .unicode(0x39fe, 'jane@example.com');
  root
    .storage('__recip_version1.0_#00000001')
    .fixed(8, [[0x0c150003, 2n]])
    .unicode(0x3001, 'bob@example.com')
    .unicode(0x39fe, 'bob@example.com');
  root
    .storage('__attach_version1.0_#00000000')
    .fixed(8, [[0x37050003, 1n]])
    .binary(0x3701, MSG_PNG)
    .unicode(0x3704, 'logo.png')
    .unicode(0x370e, 'image/png')
    .unicode(0x3712, 'logo@example');
  root
    .storage('__attach_version1.0_#00000001')
    .fixed(8, [[0x37050003, 1n]])
    .binary(0x3701, new TextEncoder().encode(MSG_PDF_TEXT))
    .unicode(0x3707, 'Quarterly report.pdf')
    .unicode(0x370e, 'application/pdf');
  root.storage('__attach_version1.0_#00000002').fixed(8, [[0x37050003, 5n]]);
  return writer.build();
}
