import { useId } from 'react';
import type { UpdateState } from '../../bridge/updateState';
import { setAutoUpdate, usePreferences } from '../preferences';
import { SettingGroup, SettingRow, SwitchRow } from './SettingRow';
import { runUpdateAction } from './updateAction';
import { updateActionDisabled, updateActionLabel, updateStatusText } from './updateStatus';

interface UpdatesSectionProps {
  appVersion: string | null;
  updateState: UpdateState;
  onOpenWhatsNew: (() => void) | null;
}

/**
 * The notes of an update the package manager installs. They come from the release server,
 * so they are shown as plain text, never as markup.
 */
function ReleaseNotesText({ version, notes }: { version: string | undefined; notes: string }) {
  const id = useId();
  return (
    <section className="update-notes" aria-labelledby={id}>
      <h4 className="setting-row__label" id={id}>
        {version ? `What's new in v${version}` : "What's new"}
      </h4>
      <p className="update-notes__text">{notes}</p>
    </section>
  );
}

export function UpdatesSection({ appVersion, updateState, onOpenWhatsNew }: UpdatesSectionProps) {
  const { autoUpdate } = usePreferences();
  const status = updateStatusText(updateState);
  return (
    <SettingGroup title="Updates">
      <SettingRow
        label={appVersion ? `Brambix v${appVersion}` : 'Brambix'}
        description={<span aria-live="polite">{status || 'You have the latest version.'}</span>}
      >
        <button
          type="button"
          className="settings-button"
          disabled={updateActionDisabled(updateState)}
          onClick={() => void runUpdateAction(updateState)}
        >
          {updateActionLabel(updateState)}
        </button>
      </SettingRow>
      {updateState.status === 'available' && updateState.notes && (
        <ReleaseNotesText version={updateState.version} notes={updateState.notes} />
      )}
      <SwitchRow
        label="Update automatically"
        description="Download updates in the background and install them when you quit Brambix."
        checked={autoUpdate}
        onCheckedChange={setAutoUpdate}
      />
      {onOpenWhatsNew && (
        <SettingRow label="Release notes" description="See what changed in this version.">
          <button type="button" className="settings-button" onClick={onOpenWhatsNew}>
            What's New
          </button>
        </SettingRow>
      )}
    </SettingGroup>
  );
}
