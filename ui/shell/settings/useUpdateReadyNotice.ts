import { useEffect } from 'react';
import type { UpdateState } from '../../bridge/updateState';
import { notifications } from '../../widgets/notifications';
import { installUpdateNow } from './updateAction';

// Versions announced in this run; each downloaded update is announced once.
const announced = new Set<string>();

/** Announces a downloaded update once per version per run. Mount once, in the shell. */
export function useUpdateReadyNotice(state: UpdateState): void {
  const ready = state.status === 'downloaded';
  const version = state.version ?? '';
  useEffect(() => {
    if (!ready || announced.has(version)) return;
    announced.add(version);
    notifications.show(version ? `Brambix ${version} is ready` : 'A Brambix update is ready', {
      id: 'update-ready',
      description: 'It installs when you quit Brambix.',
      duration: 20000,
      action: { label: 'Restart now', onClick: () => void installUpdateNow() },
    });
  }, [ready, version]);
}
