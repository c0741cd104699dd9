import { Play } from 'lucide-react';
import { useEffect, useId, useRef, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { CodeTextarea, CopyButton, FormCard, ToolForm } from '../../widgets';
import { lineBatcher, shownLines } from './consoleLines';
import { OUTPUT_TOO_LARGE, runSnippet } from './runSnippet';
import { LANGUAGES, SAMPLES, type Language } from './samples';
import './codePlayground.css';

type RunState = 'idle' | 'running' | 'done';

interface Run {
  state: RunState;
  logs: string[];
  result: string | undefined;
  error: string | null;
  /** The output passed its budget and the run was stopped. */
  overflow: boolean;
}

const IDLE: Run = { state: 'idle', logs: [], result: undefined, error: null, overflow: false };

const NOTES = [
  'JavaScript runs in an isolated sandbox. It cannot reach the app, your files, or the network.',
  'HTML and CSS are provided for reference and copying',
  'Console output is captured and displayed. You can use await at the top level.',
  'A run stops after 5 seconds, so a loop that never ends cannot freeze the app.',
];

export function outputText(run: Run): string {
  if (run.logs.length > 0) return shownLines(run.logs).text;
  if (run.state === 'running') return 'Running...';
  if (run.state === 'done') return run.result ?? 'Code executed successfully';
  return 'Output will appear here...';
}

/** Under a capped output: how many lines are not shown, and Copy all. */
function MoreLines({ logs }: { logs: string[] }) {
  const { hidden, cut } = shownLines(logs);
  if (hidden === 0 && !cut) return null;
  return (
    <div className="code-playground-more">
      <span>{hidden > 0 ? countedWord(hidden, 'more line') : 'The last line is cut short.'}</span>
      <CopyButton value={() => logs.join('\n')} label="Copy all" />
    </div>
  );
}

export function CodePlayground() {
  const [language, setLanguage] = useState<Language>('javascript');
  const [code, setCode] = useState(SAMPLES.javascript);
  const [run, setRun] = useState<Run>(IDLE);
  const stopRef = useRef<(() => void) | null>(null);
  const [lines] = useState(() => lineBatcher((batch) => setRun((r) => ({ ...r, logs: r.logs.concat(batch) }))));
  const languageId = useId();
  const codeId = useId();

  const stop = () => {
    stopRef.current?.();
    stopRef.current = null;
    lines.cancel();
  };
  useEffect(
    () => () => {
      stopRef.current?.();
      lines.cancel();
    },
    [lines],
  );

  const start = () => {
    stop();
    setRun({ ...IDLE, state: 'running' });
    stopRef.current = runSnippet(code, {
      onLogs: lines.push,
      onOverflow: () => {
        lines.flush();
        setRun((r) => ({ ...r, state: 'done', overflow: true }));
      },
      onResult: (text) => {
        lines.flush();
        setRun((r) => ({ ...r, state: 'done', result: text }));
      },
      onError: (message) => {
        lines.flush();
        setRun((r) => ({ ...r, state: 'done', error: message }));
      },
    });
  };

  const choose = (next: Language) => {
    stop();
    setLanguage(next);
    setCode(SAMPLES[next]);
    setRun(IDLE);
  };

  return (
    <ToolForm title="Code Playground" description="Run a JavaScript snippet in an isolated sandbox and see what it prints.">
      <FormCard label="Code Playground">
        <div className="code-playground-bar">
          <label htmlFor={languageId}>Language</label>
          <select id={languageId} className="toolbar-field" value={language} onChange={(event) => choose(event.target.value as Language)}>
            {LANGUAGES.map((l) => (
              <option key={l.value} value={l.value}>
                {l.label}
              </option>
            ))}
          </select>
          <button type="button" className="code-playground-run" disabled={language !== 'javascript'} onClick={start}>
            <Play size={14} aria-hidden="true" />
            Run
          </button>
        </div>
        <div className="code-playground-columns">
          <div className="code-playground-column">
            <label htmlFor={codeId} className="code-playground-heading">
              Code
            </label>
            <CodeTextarea id={codeId} className="code-playground-code" value={code} onChange={setCode} wrap="off" />
          </div>
          <div className="code-playground-column">
            <span className="code-playground-heading" id={`${codeId}-output`}>
              Output
            </span>
            {run.error !== null ? (
              <div className="code-playground-error" role="alert">
                <strong>Error</strong>
                <pre>{run.error}</pre>
              </div>
            ) : (
              <>
                <pre className="code-playground-output" aria-labelledby={`${codeId}-output`} data-state={run.state}>
                  {outputText(run)}
                </pre>
                <MoreLines logs={run.logs} />
                {run.overflow && (
                  <p className="code-playground-overflow" role="alert">
                    {OUTPUT_TOO_LARGE}
                  </p>
                )}
              </>
            )}
          </div>
        </div>
      </FormCard>
      <FormCard title="Notes">
        <ul className="code-playground-notes">
          {NOTES.map((note) => (
            <li key={note}>{note}</li>
          ))}
        </ul>
      </FormCard>
    </ToolForm>
  );
}
