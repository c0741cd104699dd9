// The release note of the running version in a modal. Closing it in any way marks the note seen.
import { useMemo } from 'react';
import * as Dialog from '@radix-ui/react-dialog';
import { marked } from 'marked';
import { X } from 'lucide-react';
import { useFocusReturn } from '../overlays/useFocusReturn';
import { releaseNoteFor } from './releaseNotes';
import { seenVersion } from './seenVersion';
import '../iconButton.css';
import '../overlays/overlay.css';
import './whatsNew.css';

export interface WhatsNewDialogProps {
  /** The running application version. */
  version: string;
  onClose: () => void;
}

export function renderReleaseNote(markdown: string): string {
  // The notes are our own compiled-in text, so their HTML is trusted.
  return marked.parse(markdown, { gfm: true, breaks: false, async: false });
}

export function WhatsNewDialog({ version, onClose }: WhatsNewDialogProps) {
  const note = releaseNoteFor(version);
  const html = useMemo(() => (note ? renderReleaseNote(note.markdown) : ''), [note]);
  const returnFocus = useFocusReturn();
  if (!note) return null;

  const close = () => {
    seenVersion.markSeen(note.version);
    onClose();
  };

  return (
    <Dialog.Root open onOpenChange={(open) => !open && close()}>
      <Dialog.Portal>
        <Dialog.Overlay className="overlay-backdrop whats-new-overlay" />
        <Dialog.Content
          className="overlay-box overlay-dialog whats-new-dialog"
          aria-describedby={undefined}
          // Only "Got it", the close button and Escape close it (and mark the note seen); a stray
          // press outside, such as on a notification, does not.
          onInteractOutside={(event) => event.preventDefault()}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            returnFocus();
          }}
        >
          <header className="overlay-header whats-new-header">
            <Dialog.Title className="overlay-title whats-new-title">{note.title}</Dialog.Title>
            <Dialog.Close className="icon-button whats-new-close" aria-label="Close what's new">
              <X size={16} aria-hidden="true" />
            </Dialog.Close>
          </header>
          <div className="whats-new-body" dangerouslySetInnerHTML={{ __html: html }} />
          <footer className="overlay-footer whats-new-footer">
            <Dialog.Close className="whats-new-done">Got it</Dialog.Close>
          </footer>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
