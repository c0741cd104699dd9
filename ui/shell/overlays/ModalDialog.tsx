// The frame the shell's modal dialogs share: backdrop, box, a header with the title and a close
// button, the focus trap of the dialog library, and focus given back to where it was on opening.
import * as Dialog from '@radix-ui/react-dialog';
import { X } from 'lucide-react';
import type { ReactNode } from 'react';
import { useFocusReturn } from './useFocusReturn';
import '../iconButton.css';
import './overlay.css';

export interface ModalDialogClasses {
  backdrop: string;
  box: string;
  header: string;
  title: string;
  close?: string;
}

export interface ModalDialogProps {
  title: ReactNode;
  closeLabel: string;
  /** Escape, the close button, and a backdrop press when `outsidePress` is "backdrop". */
  onClose: () => void;
  /**
   * "backdrop": only a press on the backdrop itself closes (not one on a notification);
   * "ignore": presses outside never close the dialog.
   */
  outsidePress: 'backdrop' | 'ignore';
  /** Each dialog's own classes, beside the shared ones. */
  classes: ModalDialogClasses;
  children: ReactNode;
}

export function ModalDialog({ title, closeLabel, onClose, outsidePress, classes, children }: ModalDialogProps) {
  const returnFocus = useFocusReturn();
  const isBackdrop = (target: EventTarget | null) =>
    target instanceof Element && target.classList.contains(classes.backdrop);

  return (
    <Dialog.Root open onOpenChange={(open) => !open && onClose()}>
      <Dialog.Portal>
        <Dialog.Overlay className={`overlay-backdrop ${classes.backdrop}`} />
        <Dialog.Content
          className={`overlay-box overlay-dialog ${classes.box}`}
          aria-describedby={undefined}
          onPointerDownOutside={(event) => {
            if (outsidePress === 'backdrop' && !isBackdrop(event.target)) event.preventDefault();
          }}
          onInteractOutside={(event) => {
            if (outsidePress === 'ignore') event.preventDefault();
          }}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            returnFocus();
          }}
        >
          <header className={`overlay-header ${classes.header}`}>
            <Dialog.Title className={`overlay-title ${classes.title}`}>{title}</Dialog.Title>
            <Dialog.Close className={classes.close ? `icon-button ${classes.close}` : 'icon-button'} aria-label={closeLabel}>
              <X size={16} aria-hidden="true" />
            </Dialog.Close>
          </header>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
