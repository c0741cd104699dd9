// The one module through which the interface reaches the desktop host. In an ordinary
// browser there is no host: getHostBridge gives null and every caller falls back.
import type { UpdateSnapshot, UpdateState } from './updateState';

export interface ToolManifest {
  version: 1;
  appVersion: string;
  scheme: 'brambixapp';
  tools: { id: string; name: string; category: string; keywords: string[] }[];
}

export interface HostBridge {
  /** The host's platform name: "darwin" on macOS, "win32" on Windows, otherwise the host's own (e.g. "linux"). */
  readonly platform: string;
  getVersion(): Promise<string>;
  setWindowTheme(theme: 'light' | 'dark' | null): Promise<void>;
  /** Resolves null when registered (or withdrawn), or the host's error as text; never rejects. */
  setGlobalShortcut(accelerator: string | null): Promise<string | null>;
  writeToolManifest(manifest: ToolManifest): Promise<void>;
  /** Returns an unsubscribe function, safe to call before the host confirmed the subscription. */
  onOpenCommandPalette(callback: () => void): () => void;
  onDeepLink(callback: (link: string) => void): () => void;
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

declare global {
  interface Window {
    /** Set by the desktop host's page-start script. */
    __BRAMBIX_DESKTOP__?: boolean;
  }
}

export function isDesktopHost(): boolean {
  return typeof window !== 'undefined' && window.__BRAMBIX_DESKTOP__ === true;
}

let bridge: HostBridge | null = null;
let createDesktopBridge: (() => HostBridge) | null = null;

/** Lets the desktop implementation plug itself in, so browser builds carry none of it. */
export function provideDesktopBridge(create: () => HostBridge): void {
  createDesktopBridge = create;
}

export function getHostBridge(): HostBridge | null {
  if (!isDesktopHost() || !createDesktopBridge) return null;
  bridge ??= createDesktopBridge();
  return bridge;
}
