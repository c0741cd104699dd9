import * as Dialog from '@radix-ui/react-dialog';
import { X } from 'lucide-react';
import type { ReactNode } from 'react';

/** A dialog of the tool: closes with its button ("Close <title>"), a click outside, or Esc. */
export function ToolDialog({ title, onClose, children, wide }: { title: string; onClose: () => void; children: ReactNode; wide?: boolean }) {
  return (
    <Dialog.Root open onOpenChange={(open) => !open && onClose()}>
      <Dialog.Portal>
        <Dialog.Overlay className="db-dialog-backdrop" />
        <Dialog.Content className={`db-dialog${wide ? ' db-dialog-wide' : ''}`} aria-describedby={undefined}>
          <header className="db-dialog-header">
            <Dialog.Title className="db-dialog-title">{title}</Dialog.Title>
            <Dialog.Close className="db-icon-button" aria-label={`Close ${title.toLowerCase()}`}>
              <X size={16} aria-hidden="true" />
            </Dialog.Close>
          </header>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
