import type { UpdateState } from '../../bridge/updateState';

function roundedProgress(state: UpdateState): number | null {
  return typeof state.progress === 'number' && Number.isFinite(state.progress)
    ? Math.round(state.progress)
    : null;
}

/** What a package install is told instead of being offered the download. */
export const PACKAGE_MANAGER_ADVICE = "Update Brambix through your system's package manager.";

/** The sentence that describes an update state; empty when there is nothing to say. */
export function updateStatusText(state: UpdateState): string {
  const { version } = state;
  switch (state.status) {
    case 'checking':
      return 'Checking for updates...';
    case 'available': {
      const offered = version ? `Version ${version} is available.` : 'An update is available.';
      return state.packageManaged ? `${offered} ${PACKAGE_MANAGER_ADVICE}` : offered;
    }
    case 'downloading': {
      const p = roundedProgress(state);
      return p === null ? 'Downloading update...' : `Downloading update: ${p}%`;
    }
    case 'downloaded':
      return version
        ? `Version ${version} is ready. It installs when you quit Brambix.`
        : 'An update is ready. It installs when you quit Brambix.';
    case 'error':
      return 'The update did not complete. Check your connection and try again.';
    case 'idle':
    case 'not-available':
      return '';
  }
}

/** The label of the one update button for a state. */
export function updateActionLabel(state: UpdateState): string {
  const { version } = state;
  switch (state.status) {
    case 'checking':
      return 'Checking...';
    case 'available':
      // A package install has nothing to download: the button checks again.
      if (state.packageManaged) return 'Check for Updates';
      return version ? `Update to v${version}` : 'Update';
    case 'downloading': {
      const p = roundedProgress(state);
      return p === null ? 'Downloading...' : `Downloading ${p}%`;
    }
    case 'downloaded':
      return 'Restart to Update';
    case 'idle':
    case 'not-available':
    case 'error':
      return 'Check for Updates';
  }
}

/** Nothing can be started while a check or a download is under way. */
export function updateActionDisabled(state: UpdateState): boolean {
  return state.status === 'checking' || state.status === 'downloading';
}
