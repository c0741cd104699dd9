// The release note of the running version in a modal. Closing it in any way marks the note seen.
import { useMemo } from 'react';
import * as Dialog from '@radix-ui/react-dialog';
import { renderMarkdown } from '../../lib/markdown/renderMarkdown';
import { ModalDialog } from '../overlays/ModalDialog';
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
  return renderMarkdown(markdown);
}

export function WhatsNewDialog({ version, onClose }: WhatsNewDialogProps) {
  const note = releaseNoteFor(version);
  const html = useMemo(() => (note ? renderReleaseNote(note.markdown) : ''), [note]);
  if (!note) return null;

  const close = () => {
    seenVersion.markSeen(note.version);
    onClose();
  };

  return (
    <ModalDialog
      title={note.title}
      closeLabel="Close what's new"
      onClose={close}
      // Only "Got it", the close button and Escape close it (and mark the note seen); a stray
      // press outside, such as on a notification, does not.
      outsidePress="ignore"
      classes={{
        backdrop: 'whats-new-overlay',
        box: 'whats-new-dialog',
        header: 'whats-new-header',
        title: 'whats-new-title',
        close: 'whats-new-close',
      }}
    >
      <div className="whats-new-body" dangerouslySetInnerHTML={{ __html: html }} />
      <footer className="overlay-footer whats-new-footer">
        <Dialog.Close className="whats-new-done">Got it</Dialog.Close>
      </footer>
    </ModalDialog>
  );
}
