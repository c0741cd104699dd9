import { checkedSandbox } from '../../lib/preview';
import { evaluatorSource } from './evaluator';

export const RUN_LIMIT_MS = 5000;
export const TIMED_OUT = 'The code ran for more than 5 seconds and was stopped. Look for a loop that never ends.';
export const UNSUPPORTED = 'The code could not start because this window cannot run a sandboxed worker.';
export const OUTPUT_TOO_LARGE = 'The code printed more than 10 MB and was stopped. The output up to that point is shown.';
export const RUNNER_POLICY = "default-src 'none'; script-src 'unsafe-inline' 'unsafe-eval' blob:; worker-src blob:";

export interface SnippetHandlers {
  /** Console lines, a batch at a time. */
  onLogs: (lines: string[]) => void;
  /** The output passed its budget: the run is stopped, what came before stays. */
  onOverflow: () => void;
  onResult: (text: string | undefined) => void;
  onError: (message: string) => void;
}

type RunnerMessage =
  | { type: 'ready' }
  | { type: 'logs'; lines: unknown }
  | { type: 'overflow' }
  | { type: 'result'; text?: string }
  | { type: 'error'; message: string }
  | { type: 'unsupported' };

/**
 * The runner frame's script: announces itself, starts the evaluator in a worker on the
 * application's first message and relays what the worker says. It answers only its parent.
 */
function runnerScript(evaluator: string): string {
  return `(() => {
  const EVALUATOR = ${JSON.stringify(evaluator)};
  const tell = (message) => parent.postMessage(message, '*');
  let worker = null;
  let heard = false;
  addEventListener('message', (event) => {
    if (event.source !== parent || worker !== null || typeof event.data !== 'string') return;
    try {
      worker = new Worker(URL.createObjectURL(new Blob([EVALUATOR], { type: 'text/javascript' })));
    } catch (error) {
      tell({ type: 'unsupported' });
      return;
    }
    worker.onmessage = (message) => { heard = true; tell(message.data); };
    worker.onerror = (failure) => {
      failure.preventDefault();
      tell(heard ? { type: 'error', message: failure.message || 'The code failed.' } : { type: 'unsupported' });
    };
    worker.postMessage(event.data);
  });
  tell({ type: 'ready' });
})();`;
}

export function runnerDocument(): string {
  // The snippet never enters this document (it arrives by message); the escape keeps the
  // evaluator's own text from ever closing the element early.
  const script = runnerScript(evaluatorSource()).replace(/<\/script/gi, '<\\/script');
  return `<!doctype html>
<html><head><meta http-equiv="Content-Security-Policy" content="${RUNNER_POLICY}"><meta charset="utf-8"></head>
<body><script>${script}</script></body></html>`;
}

/**
 * Runs a snippet in a fresh hidden frame with an opaque origin and a worker inside it; the
 * frame (and the worker with it) is removed after 5 s at the latest. Returns the stop function.
 */
export function runSnippet(code: string, { onLogs, onOverflow, onResult, onError }: SnippetHandlers): () => void {
  const frame = document.createElement('iframe');
  frame.title = 'Code runner';
  frame.hidden = true;
  frame.setAttribute('sandbox', checkedSandbox(['allow-scripts']));
  frame.referrerPolicy = 'no-referrer';
  frame.srcdoc = runnerDocument();

  let finished = false;
  let stopped = false;
  const stop = () => {
    if (stopped) return;
    stopped = true;
    clearTimeout(timer);
    window.removeEventListener('message', onMessage);
    frame.remove();
  };
  const finish = (report: () => void) => {
    if (finished) return;
    finished = true;
    report();
  };

  // Every sandboxed frame's origin is "null", so the sender is known only by its window.
  function onMessage(event: MessageEvent) {
    if (event.source === null || event.source !== frame.contentWindow || finished) return;
    const message = event.data as RunnerMessage;
    switch (message?.type) {
      case 'ready':
        frame.contentWindow?.postMessage(code, '*');
        break;
      case 'logs':
        // The snippet shares the worker and can post anything: keep only text lines.
        if (Array.isArray(message.lines)) onLogs(message.lines.filter((line): line is string => typeof line === 'string'));
        break;
      case 'overflow':
        finish(onOverflow);
        stop();
        break;
      case 'result':
        finish(() => onResult(typeof message.text === 'string' ? message.text : undefined));
        break;
      case 'error':
        finish(() => onError(String(message.message)));
        break;
      case 'unsupported':
        finish(() => onError(UNSUPPORTED));
        stop();
        break;
    }
  }

  const timer = setTimeout(() => {
    finish(() => onError(TIMED_OUT));
    stop();
  }, RUN_LIMIT_MS);
  window.addEventListener('message', onMessage);
  document.body.append(frame);
  return stop;
}
