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
  /**
   * With "available": the system's package manager installed this copy, so the update
   * is installed through it, not downloaded by the application.
   */
  packageManaged?: boolean;
  /** With "available" for a package install: the release notes the server gave. */
  notes?: string;
}

export const IDLE_UPDATE_STATE: UpdateState = { status: 'idle' };

/** The state as getUpdateState and checkForUpdates give it: with the running version. */
export interface UpdateSnapshot extends UpdateState {
  currentVersion: string;
}

/** What the interface can ask of the update flow (part of the host bridge). */
export interface UpdateOperations {
  /** Starts the update schedule on first use. Rejects only when the running version cannot be read. */
  getUpdateState(): Promise<UpdateSnapshot>;
  onUpdateState(callback: (state: UpdateState) => void): () => void;
  /** A failed check becomes the "error" state; rejects only when the running version cannot be read. */
  checkForUpdates(): Promise<UpdateSnapshot>;
  /** True when downloaded or already downloading, false with nothing to download; rejects when the download fails. */
  downloadUpdate(): Promise<boolean>;
  setAutoUpdate(enabled: boolean): Promise<void>;
  /** Installs the downloaded update and restarts; false with nothing to install. */
  installUpdate(): Promise<boolean>;
}
