/**
 * What a value prints as: an error as its name and message followed by its stack (some
 * engines' stacks hold only the frames), an object as two-space JSON, anything else as text.
 * Self-contained: its source is copied into the runner's worker.
 */
export function formatValue(value: unknown): string {
  if (value instanceof Error) {
    const head = `${value.name}: ${value.message}`;
    const stack = typeof value.stack === 'string' ? value.stack.trimEnd() : '';
    if (!stack) return head;
    return stack.startsWith(head) ? stack : `${head}\n${stack}`;
  }
  if (typeof value === 'object' && value !== null) {
    try {
      const json = JSON.stringify(value, null, 2);
      if (json !== undefined) return json;
    } catch {
      // A cycle or a BigInt: the plain text form below.
    }
  }
  return String(value);
}

/** How the worker sends console lines: in batches, and no more than a budget in all. */
export interface OutputLimits {
  /** A batch goes out once it holds this many characters, or when the snippet yields. */
  batchCharacters: number;
  /** Past this many characters of output in all, the worker says "overflow" and prints no more. */
  totalCharacters: number;
}

export const OUTPUT_LIMITS: OutputLimits = { batchCharacters: 100_000, totalCharacters: 10_000_000 };

/**
 * The worker's program: runs the first message as the body of an async function whose only
 * parameter is the console, and posts logs, the result and errors. Console lines go out in
 * batches ({ type: 'logs', lines }): one message per line made a snippet that logs in a loop
 * flood the page with messages. Self-contained as well.
 */
export function evaluatorMain(format: (value: unknown) => string, limits: OutputLimits): void {
  const post = (message: object) => postMessage(message);
  const messageOf = (reason: unknown) => (reason instanceof Error ? reason.message : String(reason));
  let pending: string[] = [];
  let pendingCharacters = 0;
  let printed = 0;
  let overflowed = false;
  let scheduled = false;
  const flush = () => {
    scheduled = false;
    if (pending.length === 0) return;
    post({ type: 'logs', lines: pending });
    pending = [];
    pendingCharacters = 0;
  };
  const log = (...args: unknown[]) => {
    if (overflowed) return;
    const text = args.map(format).join(' ');
    printed += text.length + 1;
    if (printed > limits.totalCharacters) {
      overflowed = true;
      flush();
      post({ type: 'overflow' });
      return;
    }
    pending.push(text);
    pendingCharacters += text.length + 1;
    if (pendingCharacters >= limits.batchCharacters) flush();
    else if (!scheduled) {
      scheduled = true;
      setTimeout(flush, 0);
    }
  };
  // The last lines go out before the run's end is reported.
  const end = (message: object) => {
    flush();
    post(message);
  };
  const console = { log, info: log, warn: log, error: log, debug: log };
  addEventListener('unhandledrejection', (event) => {
    event.preventDefault();
    end({ type: 'error', message: messageOf(event.reason) });
  });
  addEventListener('error', (event) => {
    event.preventDefault();
    end({ type: 'error', message: event.message || 'The code failed.' });
  });
  addEventListener(
    'message',
    (event) => {
      const AsyncFunction = Object.getPrototypeOf(async () => undefined).constructor as new (
        ...args: string[]
      ) => (console: unknown) => Promise<unknown>;
      let run: (console: unknown) => Promise<unknown>;
      try {
        run = new AsyncFunction('console', String(event.data));
      } catch (error) {
        end({ type: 'error', message: messageOf(error) });
        return;
      }
      run(console).then(
        (value) => end({ type: 'result', text: value === undefined ? undefined : format(value) }),
        (error) => end({ type: 'error', message: messageOf(error) }),
      );
    },
    { once: true },
  );
}

/** The worker's full source text. */
export function evaluatorSource(): string {
  return `(${evaluatorMain.toString()})(${formatValue.toString()}, ${JSON.stringify(OUTPUT_LIMITS)});`;
}
