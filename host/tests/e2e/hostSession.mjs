// One desktop host per test file, with its own home folder (XDG folders and the
// control socket): started before the file's tests, stopped after them, and
// restartable in between on the same home folder. Environment (run.sh sets it):
// BRAMBIX_DESKTOP (the host executable), BRAMBIX_UI_DIR (the interface it
// embeds), BRAMBIX_SHOTS (where screenshots go).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { startHost } from './hostProcess.mjs';

/**
 * The session's calls go to whichever host process is current; `env` adds
 * variables, `args` are the first host's arguments, `beforeStart` runs first.
 */
export function useHostSession({ env = {}, args = [], beforeStart } = {}) {
  let current = null;
  const session = {
    binary: process.env.BRAMBIX_DESKTOP,
    uiDir: process.env.BRAMBIX_UI_DIR,
    shots: process.env.BRAMBIX_SHOTS ?? tmpdir(),
    home: mkdtempSync(join(tmpdir(), 'brambix-host-e2e-')),
    async start(startArgs = []) {
      current = await startHost({ binary: session.binary, home: session.home, env, args: startArgs });
    },
    /** The host's standard error so far. */
    stderr: () => current.stderr(),
    /** The host process's id. */
    pid: () => current.child.pid,
    exited: () => current.exited,
    /** Ends the host the normal way (an exit request); resolves with how it ended. */
    async exit() {
      await current.request({ cmd: 'exit', code: 0 });
      return current.exited;
    },
    /** Stops the current host if it still runs (SIGTERM); resolves with how it ended. */
    stop: () => current.stop(),
    request: (request) => current.request(request),
    state: () => current.request({ cmd: 'state' }),
    /** Runs an async function body in the page and resolves with its JSON value. */
    eval: (script) => current.eval(script),
    isRunning: () => current.isRunning(),
    screenshot: (path) => current.request({ cmd: 'screenshot', path }),
  };
  before(async () => {
    await beforeStart?.(session);
    await session.start(args);
  });
  after(async () => {
    await current?.stop();
    // The web engine's helper processes may still be writing their caches for a
    // while on a busy machine; a temporary folder left behind fails no test.
    try {
      rmSync(session.home, { recursive: true, force: true, maxRetries: 50, retryDelay: 200 });
    } catch (error) {
      console.warn(`Could not remove ${session.home}: ${error.message}`);
    }
  });
  return session;
}
