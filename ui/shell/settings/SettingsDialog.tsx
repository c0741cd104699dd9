import { Info, Keyboard, RefreshCw, SlidersHorizontal, type LucideIcon } from 'lucide-react';
import type { UpdateState } from '../../bridge/updateState';
import { ModalDialog } from '../overlays/ModalDialog';
import { ShortcutsSection } from '../shortcuts/ShortcutsSection';
import { AboutSection } from './AboutSection';
import { GeneralSection } from './GeneralSection';
import { UpdatesSection } from './UpdatesSection';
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

/** Rendered only while Settings is open; closing goes through onClose. */
export function SettingsDialog(props: SettingsDialogProps) {
  const { onSectionChange, onClose, hasHost } = props;
  const sections = SECTIONS.filter((entry) => hasHost || !entry.hostOnly);
  const section = sections.some((entry) => entry.id === props.section) ? props.section : 'general';

  return (
    <ModalDialog
      title="Settings"
      closeLabel="Close settings"
      onClose={onClose}
      outsidePress="backdrop"
      classes={{
        backdrop: 'settings-backdrop',
        box: 'settings-dialog',
        header: 'settings-dialog__header',
        title: 'settings-dialog__title',
      }}
    >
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
    </ModalDialog>
  );
}
