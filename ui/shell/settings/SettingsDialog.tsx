import * as Dialog from '@radix-ui/react-dialog';
import { Info, Keyboard, RefreshCw, SlidersHorizontal, X, type LucideIcon } from 'lucide-react';
import type { UpdateState } from '../../bridge/updateState';
import { useFocusReturn } from '../overlays/useFocusReturn';
import { ShortcutsSection } from '../shortcuts/ShortcutsSection';
import { AboutSection } from './AboutSection';
import { GeneralSection } from './GeneralSection';
import { UpdatesSection } from './UpdatesSection';
import '../iconButton.css';
import '../overlays/overlay.css';
import './settings.css';

export type SettingsSection = 'general' | 'updates' | 'shortcuts' | 'about';

interface SettingsDialogProps {
  section: SettingsSection;
  onSectionChange: (section: SettingsSection) => void;
  onClose: () => void;
  hasHost: boolean;
  appVersion: string | null;
  updateState: UpdateState;
  onOpenWhatsNew: (() => void) | null;
}

const SECTIONS: readonly { id: SettingsSection; label: string; icon: LucideIcon; hostOnly?: boolean }[] = [
  { id: 'general', label: 'General', icon: SlidersHorizontal },
  { id: 'updates', label: 'Updates', icon: RefreshCw, hostOnly: true },
  { id: 'shortcuts', label: 'Shortcuts', icon: Keyboard },
  { id: 'about', label: 'About', icon: Info },
];

function isOnBackdrop(target: EventTarget | null): boolean {
  return target instanceof Element && target.classList.contains('settings-backdrop');
}

/** Rendered only while Settings is open; closing goes through onClose. */
export function SettingsDialog(props: SettingsDialogProps) {
  const { onSectionChange, onClose, hasHost } = props;
  const returnFocus = useFocusReturn();
  const sections = SECTIONS.filter((entry) => hasHost || !entry.hostOnly);
  const section = sections.some((entry) => entry.id === props.section) ? props.section : 'general';

  return (
    <Dialog.Root open onOpenChange={(open) => !open && onClose()}>
      <Dialog.Portal>
        <Dialog.Overlay className="overlay-backdrop settings-backdrop" />
        <Dialog.Content
          className="overlay-box overlay-dialog settings-dialog"
          aria-describedby={undefined}
          // Only a press on the backdrop itself closes: a press on a notification (the
          // "Undo" of cleared favorites) must not.
          onPointerDownOutside={(event) => {
            if (!isOnBackdrop(event.target)) event.preventDefault();
          }}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            returnFocus();
          }}
        >
          <header className="overlay-header settings-dialog__header">
            <Dialog.Title className="overlay-title settings-dialog__title">Settings</Dialog.Title>
            <Dialog.Close className="icon-button" aria-label="Close settings">
              <X size={16} aria-hidden="true" />
            </Dialog.Close>
          </header>
          <div className="settings-dialog__body">
            <nav className="settings-nav" aria-label="Settings sections">
              {sections.map(({ id, label, icon: Icon }) => (
                <button
                  key={id}
                  type="button"
                  className="settings-nav__item"
                  aria-current={id === section ? 'page' : undefined}
                  onClick={() => onSectionChange(id)}
                >
                  <Icon size={16} aria-hidden="true" />
                  <span>{label}</span>
                </button>
              ))}
            </nav>
            <div className="settings-content">
              {section === 'general' && <GeneralSection />}
              {section === 'updates' && (
                <UpdatesSection
                  appVersion={props.appVersion}
                  updateState={props.updateState}
                  onOpenWhatsNew={props.onOpenWhatsNew}
                />
              )}
              {section === 'shortcuts' && <ShortcutsSection hasHost={hasHost} />}
              {section === 'about' && <AboutSection appVersion={props.appVersion} />}
            </div>
          </div>
          <footer className="overlay-footer settings-dialog__footer">
            <button type="button" className="settings-button settings-button--primary" onClick={onClose}>
              Done
            </button>
          </footer>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
