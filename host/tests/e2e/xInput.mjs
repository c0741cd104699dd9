// Real keyboard and pointer input through the X server (xdotool's XTEST events),
// so the window receives them exactly as it would from a user.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';

import { sleep, waitFor } from './hostProcess.mjs';

const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' });

/** Gives the window the keyboard focus and waits until the X server reports it. */
export function focusWindow(xid) {
  xdotool('windowfocus', '--sync', String(xid));
}

/** Presses key combinations one after another, e.g. pressKeys('ctrl+k'), pressKeys('shift+Tab'). */
export function pressKeys(...combos) {
  xdotool('key', ...combos);
}

export function typeText(text) {
  xdotool('type', '--delay', '15', text);
}

/** The window's top left corner on the screen. */
export function windowOrigin(xid) {
  const shell = xdotool('getwindowgeometry', '--shell', String(xid));
  const value = (name) => Number(shell.match(new RegExp(`^${name}=(-?\\d+)$`, 'm'))[1]);
  return { x: value('X'), y: value('Y') };
}

/**
 * Moves the pointer to a point of the screen and presses the left button there.
 * The server takes the two in order, so no waiting between them is needed (and
 * xdotool's --sync would stall for seconds when the pointer is already there).
 */
export function clickAt(x, y) {
  xdotool('mousemove', String(Math.round(x)), String(Math.round(y)), 'click', '1');
}

/**
 * The save dialog a host opened, given the keyboard focus: a visible window of
 * the host's process other than its main window. Without a window manager
 * (Xvfb here) a new window is not focused by itself.
 */
export async function focusedSaveDialog(host) {
  const { xid, pid } = await host.state();
  const dialog = await waitFor('the save dialog', () => {
    let ids = [];
    try {
      ids = xdotool('search', '--onlyvisible', '--pid', String(pid)).split('\n').filter(Boolean);
    } catch {
      return null; // none visible yet
    }
    const width = (id) => Number(xdotool('getwindowgeometry', id).match(/Geometry: (\d+)x/)?.[1] ?? 0);
    return ids.find((id) => id !== String(xid) && width(id) >= 300) ?? null;
    // A first dialog can take a while on a busy machine (the chooser reads the folders).
  }, 30_000);
  focusWindow(dialog);
  return dialog;
}

/**
 * Answers the host's save dialog with `target`, as a user types a path into its name field;
 * `shot` names a screenshot of the dialog with its suggested name, taken first.
 */
export async function saveThroughDialog(host, target, shot) {
  await focusedSaveDialog(host);
  await sleep(500); // the name field holds the suggested name; the picture shows it
  if (shot) await host.screenshot(join(host.shots, shot));
  pressKeys('ctrl+a');
  typeText(target);
  pressKeys('Return');
}
