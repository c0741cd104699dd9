import { getHostBridge } from '../../bridge/hostBridge';

/** The host's platform name, or null in an ordinary browser. Fixed for the life of the page. */
export function currentPlatform(): string | null {
  return getHostBridge()?.platform ?? null;
}

/** True where Command-key conventions apply (Cmd as the primary modifier, Option for Alt). */
export function isMacPlatform(platform: string | null = currentPlatform()): boolean {
  return platform === 'darwin';
}
