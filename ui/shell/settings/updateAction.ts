import { getHostBridge } from '../../bridge/hostBridge';
import type { UpdateState } from '../../bridge/updateState';
import { notifications } from '../../widgets/notifications';

async function reportingFailure(step: () => Promise<void>): Promise<void> {
  try {
    await step();
  } catch (error) {
    console.error('Failed to run update action:', error);
    notifications.error('Unable to complete the update action.');
  }
}

/** The update button: download what is available, install what is downloaded, else check. */
export function runUpdateAction(state: UpdateState): Promise<void> {
  return reportingFailure(async () => {
    const bridge = getHostBridge();
    if (!bridge) throw new Error('There is no desktop host to update');
    if (state.status === 'available' && !state.packageManaged) await bridge.downloadUpdate();
    else if (state.status === 'downloaded') await bridge.installUpdate();
    else await bridge.checkForUpdates();
  });
}

/** Installs the downloaded update; the host restarts the application. */
export function installUpdateNow(): Promise<void> {
  return reportingFailure(async () => {
    const bridge = getHostBridge();
    if (!bridge) throw new Error('There is no desktop host to update');
    await bridge.installUpdate();
  });
}
