import { getHostBridge } from './hostBridge';

// The shell speaks of "darwin" and "win32"; hosts may name those systems otherwise.
export function platformName(hostPlatform: string): string {
  if (hostPlatform === 'macos') return 'darwin';
  if (hostPlatform === 'windows') return 'win32';
  return hostPlatform;
}

/** The host's platform name, or null in an ordinary browser. Fixed for the life of the page. */
export function currentPlatform(): string | null {
  return getHostBridge()?.platform ?? null;
}

/** True where Command-key conventions apply (Cmd as the primary modifier, Option for Alt). */
export function isMacPlatform(platform: string | null = currentPlatform()): boolean {
  return platform === 'darwin';
}
