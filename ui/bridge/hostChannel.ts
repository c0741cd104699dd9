// The desktop host's command channel as its page-start script offers it. Only the
// bridge and the update manager use these low-level calls; everything else goes
// through the bridge object.

export interface InvokeOptions {
  headers?: Record<string, string>;
}

/** What the host's page-start script puts on the page (top frame only). */
export interface HostChannel {
  /** The operating system as the host names it ("linux", "macos", "windows"). */
  readonly platform: string;
  /** Resolves with the command's value; rejects with the host's error text. */
  invoke(command: string, args?: CommandArgs, options?: InvokeOptions): Promise<unknown>;
  /** Resolves, once the host has confirmed it, with a function that ends the subscription. */
  listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
}

declare global {
  interface Window {
    __BRAMBIX_IPC__?: HostChannel;
  }
}

const NO_HOST = 'The desktop host is not available.';

function channel(): HostChannel | null {
  return typeof window !== 'undefined' ? window.__BRAMBIX_IPC__ ?? null : null;
}

/** Host failures always arrive as text, whatever form the channel used. */
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

type CommandArgs = Record<string, unknown> | Uint8Array | ArrayBuffer;

/** One command on a given channel; a rejection always carries the error text. */
export function invokeOn<T = unknown>(host: HostChannel, command: string, args?: CommandArgs, options?: InvokeOptions): Promise<T> {
  return host.invoke(command, args, options).then(
    (value) => value as T,
    (error: unknown) => Promise.reject(errorText(error)),
  );
}

export function invokeHost<T = unknown>(command: string, args?: CommandArgs, options?: InvokeOptions): Promise<T> {
  const host = channel();
  if (!host) return Promise.reject(NO_HOST);
  return invokeOn<T>(host, command, args, options);
}

export function listen(event: string, handler: (payload: unknown) => void): Promise<() => void> {
  const host = channel();
  if (!host) return Promise.reject(NO_HOST);
  return host.listen(event, handler);
}

export function currentChannel(): HostChannel | null {
  return channel();
}
