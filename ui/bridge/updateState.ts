export type UpdateStatus =
  | 'idle'
  | 'checking'
  | 'available'
  | 'not-available'
  | 'downloading'
  | 'downloaded'
  | 'error';

export interface UpdateState {
  status: UpdateStatus;
  version?: string;
  /** Download progress from 0 to 100, when the size is known. */
  progress?: number;
  message?: string;
}

export const IDLE_UPDATE_STATE: UpdateState = { status: 'idle' };

/** The state as getUpdateState and checkForUpdates give it: with the running version. */
export interface UpdateSnapshot extends UpdateState {
  currentVersion: string;
}
