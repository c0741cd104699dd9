import { describe, expect, it } from 'vitest';
import { readReleaseNote, releaseNoteFor, releaseNotes } from './releaseNotes';

describe('readReleaseNote', () => {
  it.each([
    [
      'heading first',
      'x/release-notes/v2.11.0.md',
      '\n# Brambix 2.11.0\n\n\n## Highlights\n\n- One\n',
      { version: '2.11.0', title: 'Brambix 2.11.0', markdown: '## Highlights\n\n- One' },
    ],
    [
      'heading after other text, closing marks dropped',
      'release-notes/v1.0.0.md',
      'Intro line\n#\tFirst   #\r\n\r\nBody',
      { version: '1.0.0', title: 'First', markdown: 'Intro line\nBody' },
    ],
    [
      'no first-level heading',
      'release-notes/v2.0.1.md',
      '  ## Fixes\n- A  ',
      { version: '2.0.1', title: 'Release v2.0.1', markdown: '## Fixes\n- A' },
    ],
    [
      '"#" without a space is no heading',
      'release-notes/v3.md',
      '#hashtag\n# Real',
      { version: '3', title: 'Real', markdown: '#hashtag' },
    ],
  ])('%s', (_, path, source, note) => {
    expect(readReleaseNote(path, source)).toEqual(note);
  });

  it.each(['notes/v1.0.0.md', 'release-notes/1.0.0.md', 'release-notes/v1.0.0.txt', 'release-notes/v.md'])(
    'gives no note for the path %s',
    (path) => {
      expect(readReleaseNote(path, '# Title')).toBeNull();
    },
  );
});

describe('carried release notes', () => {
  it('has a titled note with sections for each of the nineteen versions', () => {
    const versions = ['1.0.0', '1.1.0', '1.2.0', '1.3.0', '2.0.0', '2.0.1', '2.1.0', '2.1.1', '2.2.0', '2.3.0',
      '2.4.0', '2.5.0', '2.6.0', '2.7.0', '2.7.1', '2.8.0', '2.9.0', '2.10.0', '2.11.0'];
    expect(releaseNotes.map((note) => note.version).sort()).toEqual([...versions].sort());
    for (const version of versions) {
      const note = releaseNoteFor(version)!;
      expect(note.title).toBe(`Brambix ${version}`);
      expect(note.markdown).toMatch(/^## \S/);
      expect(note.markdown).toMatch(/^- \S/m);
    }
  });

  it('finds notes by exact version text only', () => {
    expect(releaseNoteFor('2.12.0')).toBeNull();
    expect(releaseNoteFor('v2.11.0')).toBeNull();
    expect(releaseNoteFor('2.11')).toBeNull();
    expect(releaseNoteFor(null)).toBeNull();
  });
});
