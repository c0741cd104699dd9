// A stand-in for the host's channel in tests: records calls, answers from a table,
// and lets a test decide when a subscription is confirmed and when events arrive.
import type { HostChannel, InvokeOptions } from './hostChannel';

/** A fixed value, a fixed error, or a function of the arguments (may return a promise). */
type Answer = { value: unknown } | { error: unknown } | { run: (args: unknown) => unknown };

export interface FakeHostChannel extends HostChannel {
  calls: { command: string; args: unknown; options?: InvokeOptions }[];
  answer(command: string, answer: Answer): void;
  emit(event: string, payload: unknown): void;
  /** Confirms the waiting subscriptions; until then listen() stays pending. */
  confirm(): void;
  failListen(error: unknown): void;
  listenerCount(event: string): number;
}

export interface FakeHostOptions {
  /** Confirm every subscription at once instead of waiting for confirm(). */
  confirmAtOnce?: boolean;
}

export function fakeHostChannel(platform = 'linux', settings: FakeHostOptions = {}): FakeHostChannel {
  const answers = new Map<string, Answer>();
  const handlers = new Map<string, Set<(payload: unknown) => void>>();
  let waiting: { event: string; handler: (payload: unknown) => void; resolve: (stop: () => void) => void; reject: (e: unknown) => void }[] = [];
  const fake: FakeHostChannel = {
    platform,
    calls: [],
    answer: (command, answer) => void answers.set(command, answer),
    invoke(command, args, options) {
      fake.calls.push({ command, args, options });
      const answer = answers.get(command) ?? { value: null };
      if ('run' in answer) return Promise.resolve().then(() => answer.run(args));
      return 'error' in answer ? Promise.reject(answer.error) : Promise.resolve(answer.value);
    },
    listen(event, handler) {
      const confirmed = new Promise<() => void>((resolve, reject) => waiting.push({ event, handler, resolve, reject }));
      if (settings.confirmAtOnce) fake.confirm();
      return confirmed;
    },
    confirm() {
      for (const entry of waiting) {
        const set = handlers.get(entry.event) ?? new Set();
        handlers.set(entry.event, set);
        set.add(entry.handler);
        entry.resolve(() => set.delete(entry.handler));
      }
      waiting = [];
    },
    failListen(error) {
      for (const entry of waiting) entry.reject(error);
      waiting = [];
    },
    emit(event, payload) {
      for (const handler of handlers.get(event) ?? []) handler(payload);
    },
    listenerCount: (event) => handlers.get(event)?.size ?? 0,
  };
  return fake;
}
