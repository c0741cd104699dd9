// What the frame needs to know about what's new for the running version.
import { useEffect, useRef } from 'react';
import { releaseNoteFor, type ReleaseNote } from './releaseNotes';
import { useSeenVersion } from './seenVersion';

export interface WhatsNewStatus {
  /** The note of the running version, or null (no version yet, browser, or no note carried). */
  note: ReleaseNote | null;
  /** True while that note has not been closed yet: the sidebar's version button shows a dot. */
  unseen: boolean;
}

export function isUnseen(note: ReleaseNote | null, seen: string | null): boolean {
  return note !== null && note.version !== seen;
}

export function useWhatsNew(version: string | null): WhatsNewStatus {
  const seen = useSeenVersion();
  const note = releaseNoteFor(version);
  return { note, unseen: isUnseen(note, seen) };
}

/** Calls `open` once per run for a running version whose note has not been seen yet. */
export function useOpenWhatsNewWhenUnseen(version: string | null, open: () => void): void {
  const { unseen } = useWhatsNew(version);
  const handled = useRef<string | null>(null);
  const openRef = useRef(open);

  useEffect(() => {
    openRef.current = open;
  });

  useEffect(() => {
    if (!version || handled.current === version) return;
    handled.current = version;
    if (unseen) openRef.current();
  }, [version, unseen]);
}
