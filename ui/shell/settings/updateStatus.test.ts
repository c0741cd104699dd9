import { describe, expect, it } from 'vitest';
import type { UpdateState } from '../../bridge/updateState';
import { updateActionDisabled, updateActionLabel, updateStatusText } from './updateStatus';

describe('update status texts and action labels', () => {
  it.each<[UpdateState, string, string, boolean]>([
    [{ status: 'idle' }, '', 'Check for Updates', false],
    [{ status: 'checking' }, 'Checking for updates...', 'Checking...', true],
    [{ status: 'available', version: '2.1.0' }, 'Version 2.1.0 is available.', 'Update to v2.1.0', false],
    [{ status: 'available' }, 'An update is available.', 'Update', false],
    [{ status: 'not-available' }, '', 'Check for Updates', false],
    [{ status: 'downloading', progress: 41.6 }, 'Downloading update: 42%', 'Downloading 42%', true],
    [{ status: 'downloading', progress: 0 }, 'Downloading update: 0%', 'Downloading 0%', true],
    [{ status: 'downloading' }, 'Downloading update...', 'Downloading...', true],
    [
      { status: 'downloaded', version: '2.1.0' },
      'Version 2.1.0 is ready. It installs when you quit Brambix.',
      'Restart to Update',
      false,
    ],
    [{ status: 'downloaded' }, 'An update is ready. It installs when you quit Brambix.', 'Restart to Update', false],
    [
      { status: 'error', message: 'offline' },
      'The update did not complete. Check your connection and try again.',
      'Check for Updates',
      false,
    ],
  ])('%j', (state, text, label, disabled) => {
    expect(updateStatusText(state)).toBe(text);
    expect(updateActionLabel(state)).toBe(label);
    expect(updateActionDisabled(state)).toBe(disabled);
  });
});
