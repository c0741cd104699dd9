// The release note of the running version in a modal. Closing it in any way marks the note seen.
import { useMemo, useState } from 'react';
import * as Dialog from '@radix-ui/react-dialog';
import { marked } from 'marked';
import { X } from 'lucide-react';
import { releaseNoteFor } from './releaseNotes';
import { seenVersion } from './seenVersion';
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
  // Taken while rendering, before the dialog moves focus into itself. The dialog library hands
  // focus back only to its own trigger, and this dialog is opened from several places.
  const [returnFocusTo] = useState(() => (document.activeElement instanceof HTMLElement ? document.activeElement : null));
  if (!note) return null;

  const close = () => {
    seenVersion.markSeen(note.version);
    onClose();
  };

  return (
    <Dialog.Root open onOpenChange={(open) => !open && close()}>
      <Dialog.Portal>
        <Dialog.Overlay className="whats-new-overlay" />
        <Dialog.Content
          className="whats-new-dialog"
          aria-describedby={undefined}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            if (returnFocusTo?.isConnected) returnFocusTo.focus();
          }}
        >
          <header className="whats-new-header">
            <Dialog.Title className="whats-new-title">{note.title}</Dialog.Title>
            <Dialog.Close className="whats-new-close" aria-label="Close what's new">
              <X size={16} aria-hidden="true" />
            </Dialog.Close>
          </header>
          <div className="whats-new-body" dangerouslySetInnerHTML={{ __html: html }} />
          <footer className="whats-new-footer">
            <Dialog.Close className="whats-new-done">Got it</Dialog.Close>
          </footer>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
