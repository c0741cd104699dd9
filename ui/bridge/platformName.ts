// The shell speaks of "darwin" and "win32"; hosts may name those systems otherwise.
export function platformName(hostPlatform: string): string {
  if (hostPlatform === 'macos') return 'darwin';
  if (hostPlatform === 'windows') return 'win32';
  return hostPlatform;
}
