import * as Dialog from '@radix-ui/react-dialog';
import type { ReactNode } from 'react';

/** The preview over the whole window; "Exit full screen" takes the focus and Esc leaves. */
export function FullScreenPreview({ bar, onClose, children }: { bar: ReactNode; onClose: () => void; children: ReactNode }) {
  return (
    <Dialog.Root open onOpenChange={(open) => !open && onClose()}>
      <Dialog.Portal>
        <Dialog.Content className="html-preview-fullscreen" aria-describedby={undefined}>
          <Dialog.Title className="html-preview-fullscreen-title">HTML preview, full screen</Dialog.Title>
          <div className="html-preview-fullscreen-bar">
            {bar}
            <Dialog.Close autoFocus className="html-preview-exit">
              Exit full screen
            </Dialog.Close>
          </div>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
