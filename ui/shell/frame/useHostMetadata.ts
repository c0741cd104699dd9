import { useEffect, useState } from 'react';
import type { HostBridge } from '../../bridge/hostBridge';
import { IDLE_UPDATE_STATE, type UpdateState } from '../../bridge/updateState';
import { catalog } from '../catalog/catalog';
import { buildToolManifest } from '../catalog/toolManifest';

export interface HostMetadata {
  /** The running version; null without a host or until it has answered. */
  version: string | null;
  updateState: UpdateState;
}

/**
 * Asks the host for the version and the update state together and follows later update
 * states. A failed question is logged and leaves its default; the shell carries on.
 * Once the version is known the tool list for launchers is handed to the host.
 */
export function useHostMetadata(bridge: HostBridge | null): HostMetadata {
  const [version, setVersion] = useState<string | null>(null);
  const [updateState, setUpdateState] = useState<UpdateState>(IDLE_UPDATE_STATE);

  useEffect(() => {
    if (!bridge) return;
    let current = true;
    const report = (error: unknown) => console.error('Failed to load app metadata:', error);
    // Each question is asked at once; one failing does not discard the other's answer.
    const asked = [bridge.getVersion(), bridge.getUpdateState()] as const;
    asked[0].then((text) => current && setVersion(text), report);
    asked[1].then((state) => current && setUpdateState(state), report);
    const unsubscribe = bridge.onUpdateState((state) => current && setUpdateState(state));
    return () => {
      current = false;
      unsubscribe();
    };
  }, [bridge]);

  useEffect(() => {
    if (bridge && version !== null) void bridge.writeToolManifest(buildToolManifest(catalog, version));
  }, [bridge, version]);

  return { version, updateState };
}
