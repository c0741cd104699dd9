/** The sandbox tokens of a preview frame: scripts run only when asked for. */
export function previewSandbox(scripts: boolean): string {
  return scripts ? 'allow-scripts' : '';
}

/**
 * Checks a frame's full sandbox value before it is used. Scripts together with the same origin
 * could reach the parent and lift their own sandbox, so that pair is refused outright.
 */
export function checkedSandbox(tokens: readonly string[]): string {
  const value = tokens.filter(Boolean).join(' ');
  const set = new Set(value.split(/\s+/));
  if (set.has('allow-scripts') && set.has('allow-same-origin')) {
    throw new Error('Failed to build the preview frame: scripts and the same origin together lift the sandbox.');
  }
  return value;
}
