// The one module through which the interface reaches the desktop host. In an ordinary
// browser there is no host: getHostBridge gives null and every caller falls back.
import type { UpdateOperations } from './updateState';

export interface ToolManifest {
  version: 1;
  appVersion: string;
  scheme: 'brambixapp';
  tools: { id: string; name: string; category: string; keywords: string[] }[];
}

export interface HostBridge extends UpdateOperations {
  /** The host's platform name: "darwin" on macOS, "win32" on Windows, otherwise the host's own (e.g. "linux"). */
  readonly platform: string;
  getVersion(): Promise<string>;
  setWindowTheme(theme: 'light' | 'dark' | null): Promise<void>;
  /** Resolves null when registered (or withdrawn), or the host's error as text; never rejects. */
  setGlobalShortcut(accelerator: string | null): Promise<string | null>;
  writeToolManifest(manifest: ToolManifest): Promise<void>;
  /** While on, the host restarts a page that stops answering (a preview script in an endless loop); never rejects. */
  watchPageScripts(watching: boolean): void;
  /** Whether this load follows such a restart (asked once, at start); false when the host cannot say. */
  pageRestarted(): Promise<boolean>;
  /** Returns an unsubscribe function, safe to call before the host confirmed the subscription. */
  onOpenCommandPalette(callback: () => void): () => void;
  onDeepLink(callback: (link: string) => void): () => void;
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
