// Release notes compiled into the interface, one Markdown file per released version. Only the
// note of the running version is ever shown; older ones are carried for reference.

export interface ReleaseNote {
  version: string;
  title: string;
  markdown: string;
}

const NOTE_PATH = /release-notes\/v([^/]+)\.md$/;
const FIRST_LEVEL_HEADING = /^#[ \t]/;

/** Reads one note; a path not ending in "release-notes/v<version>.md" gives none. */
export function readReleaseNote(path: string, source: string): ReleaseNote | null {
  const match = NOTE_PATH.exec(path);
  if (!match) return null;
  const version = match[1];
  const text = source.trim();

  let lineStart = 0;
  while (lineStart <= text.length) {
    const newline = text.indexOf('\n', lineStart);
    const lineEnd = newline < 0 ? text.length : newline;
    const line = text.slice(lineStart, lineEnd);
    if (FIRST_LEVEL_HEADING.test(line)) {
      const title = line.slice(1).trim().replace(/(?<![ \t])[ \t]+#+$/, '').trim();
      let bodyStart = lineEnd;
      while (text[bodyStart] === '\n' || text[bodyStart] === '\r') bodyStart += 1;
      const markdown = (text.slice(0, lineStart) + text.slice(bodyStart)).trim();
      return { version, title: title || `Release v${version}`, markdown };
    }
    if (newline < 0) break;
    lineStart = newline + 1;
  }
  return { version, title: `Release v${version}`, markdown: text };
}

export function readReleaseNotes(files: Record<string, string>): ReleaseNote[] {
  const notes: ReleaseNote[] = [];
  for (const [path, source] of Object.entries(files)) {
    const note = readReleaseNote(path, source);
    if (note) notes.push(note);
  }
  return notes;
}

export const releaseNotes: readonly ReleaseNote[] = readReleaseNotes(
  import.meta.glob<string>('./release-notes/*.md', { query: '?raw', import: 'default', eager: true }),
);

/** The note whose version text equals the given one exactly. */
export function releaseNoteFor(version: string | null | undefined): ReleaseNote | null {
  if (!version) return null;
  return releaseNotes.find((note) => note.version === version) ?? null;
}
