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

/**
 * The worker's program: runs the first message as the body of an async function whose only
 * parameter is the console, and posts logs, the result and errors. Self-contained as well.
 */
export function evaluatorMain(format: (value: unknown) => string): void {
  const post = (message: object) => postMessage(message);
  const messageOf = (reason: unknown) => (reason instanceof Error ? reason.message : String(reason));
  const log = (...args: unknown[]) => post({ type: 'log', text: args.map(format).join(' ') });
  const console = { log, info: log, warn: log, error: log, debug: log };
  addEventListener('unhandledrejection', (event) => {
    event.preventDefault();
    post({ type: 'error', message: messageOf(event.reason) });
  });
  addEventListener('error', (event) => {
    event.preventDefault();
    post({ type: 'error', message: event.message || 'The code failed.' });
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
        post({ type: 'error', message: messageOf(error) });
        return;
      }
      run(console).then(
        (value) => post({ type: 'result', text: value === undefined ? undefined : format(value) }),
        (error) => post({ type: 'error', message: messageOf(error) }),
      );
    },
    { once: true },
  );
}

/** The worker's full source text. */
export function evaluatorSource(): string {
  return `(${evaluatorMain.toString()})(${formatValue.toString()});`;
}
