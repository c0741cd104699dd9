// Starts the desktop host with its test hooks and talks to it over their socket.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { connect } from 'node:net';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(what, probe, timeoutMs = 20_000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

/**
 * Resolves with a started process's exit code; a process still running after
 * `timeoutMs` is killed (resolving with null), so a launch that never ends
 * cannot keep the test run alive.
 */
export function exitCodeOf(child, timeoutMs = 30_000) {
  return new Promise((resolve) => {
    const killer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
    child.on('exit', (code) => {
      clearTimeout(killer);
      resolve(code);
    });
  });
}

class Channel {
  constructor(socket) {
    this.socket = socket;
    this.pending = [];
    let buffer = '';
    socket.setEncoding('utf8');
    socket.on('data', (chunk) => {
      buffer += chunk;
      for (let end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
        const answer = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.pending.shift()?.(answer);
      }
    });
    // A host that ends (or restarts itself) answers nothing more: what is
    // still waiting fails at once instead of holding the run until its time limit.
    socket.on('close', () => {
      for (const settle of this.pending.splice(0)) settle({ ok: false, error: 'the host closed the control channel' });
    });
  }

  /**
   * Sends one request; resolves with its value, rejects with the host's error,
   * or after `timeoutMs` without an answer (a stuck host must fail the test, not hang it).
   */
  request(request, timeoutMs = 120_000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(
        () => reject(new Error(`no answer to ${request.cmd} within ${timeoutMs} ms`)),
        timeoutMs,
      );
      this.pending.push((answer) => {
        clearTimeout(timer);
        if (answer.ok) resolve(answer.value);
        else reject(new Error(answer.error));
      });
      this.socket.write(`${JSON.stringify(request)}\n`);
    });
  }

  close() {
    this.socket.destroy();
  }
}

/** The environment a host started on `home` runs with: its XDG folders and control socket. */
export function hostEnv(home, env = {}) {
  return {
    ...process.env,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_RUNTIME_DIR: join(home, 'runtime'),
    BRAMBIX_TEST_HOOKS: '1',
    BRAMBIX_TEST_SOCKET: join(home, 'hooks.sock'),
    ...env,
  };
}

/**
 * Launches the host. `home` holds its XDG folders and the socket; `env` adds
 * variables, `args` are its command-line arguments. Resolves once the page has been drawn.
 */
export async function startHost({ binary, home, env = {}, args = [] }) {
  const socketPath = join(home, 'hooks.sock');
  mkdirSync(join(home, 'runtime'), { recursive: true, mode: 0o700 });
  const child = spawn(binary, args, {
    env: hostEnv(home, env),
    stdio: ['ignore', 'inherit', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  let gone = null;
  exited.then((status) => (gone = status));

  // A host that fails to start is killed here: left running on the session bus,
  // it would take over every later launch as their first instance.
  try {
    const socket = await connectWhenListening(socketPath, () => {
      if (gone) throw new Error(`the host ended at start (${JSON.stringify(gone)}): ${stderr}`);
    });
    return await attach(child, exited, () => gone, () => stderr, socket);
  } catch (error) {
    if (gone === null) {
      child.kill('SIGKILL');
      await exited;
    }
    throw error;
  }
}

/**
 * Connects to the host's control socket. The file appears when it is bound,
 * a moment before the host listens on it; a refused connection is tried again.
 */
async function connectWhenListening(socketPath, checkAlive, timeoutMs = 20_000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    checkAlive();
    if (existsSync(socketPath)) {
      try {
        return await new Promise((resolve, reject) => {
          const s = connect(socketPath, () => resolve(s));
          s.on('error', reject);
        });
      } catch (error) {
        if (error.code !== 'ECONNREFUSED' && error.code !== 'ENOENT') throw error;
      }
    }
    if (Date.now() > end) throw new Error('timed out waiting for the control socket');
    await sleep(50);
  }
}

async function attach(child, exited, goneStatus, stderr, socket) {
  const channel = new Channel(socket);
  const host = {
    child,
    exited,
    stderr,
    request: (r) => channel.request(r),
    state: () => channel.request({ cmd: 'state' }),
    eval: (script) => channel.request({ cmd: 'eval', script }),
    isRunning: () => goneStatus() === null,
    async stop() {
      channel.close();
      if (goneStatus() !== null) return exited;
      child.kill('SIGTERM');
      const killer = setTimeout(() => child.kill('SIGKILL'), 10_000);
      const status = await exited;
      clearTimeout(killer);
      return status;
    },
  };
  await waitFor('the first paint', async () => (await host.state()).firstPaintEpochMs > 0);
  return host;
}
