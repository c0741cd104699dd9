import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, OptionSwitch, ToolFaq, ToolForm } from '../../widgets';
import {
  DESCRIBE_TASK,
  FREE_TASK,
  SYMBOLIC_TASK,
  type Failed,
  type FreeReading,
  type FreeRequest,
  type SymbolicReading,
} from './chmodCalculatorCore';
import { CHMOD_FAQ } from './faq';
import { OutputRow } from './OutputRow';
import { PermissionBits } from './PermissionBits';
import { PRESETS } from './presets';
import './chmodCalculator.css';

type Source = 'octal' | 'symbolic' | null;

/** Runs `apply` once for each new value of a core task. */
function useEachValue<T>(value: T | null, apply: (value: T) => void) {
  const seen = useRef<T | null>(null);
  const latestApply = useRef(apply);
  latestApply.current = apply;
  useEffect(() => {
    if (value === null || value === seen.current) return;
    seen.current = value;
    latestApply.current(value);
  }, [value]);
}

export function ChmodCalculator() {
  const [mode, setMode] = useState(0o755);
  const [directory, setDirectory] = useState(false);
  // The text a field shows while the user types in it; null when it follows the mode.
  const [octalText, setOctalText] = useState<string | null>(null);
  const [octalError, setOctalError] = useState<string | null>(null);
  const [octalNote, setOctalNote] = useState<string | null>(null);
  const [symbolicText, setSymbolicText] = useState<string | null>(null);
  const [symbolicError, setSymbolicError] = useState<string | null>(null);
  // The mode an expression typed in the Octal field applies to, so that editing it does not stack.
  const [base, setBase] = useState<number | null>(null);
  const [path, setPath] = useState('file');
  const [recursive, setRecursive] = useState(false);
  const [expression, setExpression] = useState('');
  const [umask, setUmask] = useState('022');
  const [octalRequest, setOctalRequest] = useState<FreeRequest | null>(null);
  const [symbolicRequest, setSymbolicRequest] = useState<string | null>(null);
  const ids = useId();

  const setModeFrom = (source: Source, next: number) => {
    setMode(next);
    if (source !== 'octal') {
      setBase(null);
      setOctalText(null);
      setOctalError(null);
      setOctalNote(null);
    }
    if (source !== 'symbolic') {
      setSymbolicText(null);
      setSymbolicError(null);
    }
  };

  const typeSetsDirectory = (type: string | null) => {
    if (type === 'd') setDirectory(true);
    if (type === '-') setDirectory(false);
  };

  useEachValue(useCoreTask(octalRequest, FREE_TASK).value, (read: FreeReading | Failed) => {
    if (!read.ok) {
      setOctalError(read.message);
      return;
    }
    setOctalError(null);
    setBase(read.base);
    if (read.path !== null) setPath(read.path);
    if (read.command) setRecursive(read.recursive);
    typeSetsDirectory(read.type);
    setOctalNote(read.note);
    setModeFrom('octal', read.mode);
  });

  useEachValue(useCoreTask(symbolicRequest, SYMBOLIC_TASK).value, (read: SymbolicReading | Failed) => {
    if (!read.ok) {
      setSymbolicError(read.message);
      return;
    }
    setSymbolicError(null);
    typeSetsDirectory(read.type);
    setModeFrom('symbolic', read.mode);
  });

  const describeRequest = useMemo(
    () => ({ mode, directory, path, recursive, expression, umask }),
    [mode, directory, path, recursive, expression, umask],
  );
  const description = useCoreTask(describeRequest, DESCRIBE_TASK).value;

  const typeOctal = (text: string) => {
    setOctalText(text);
    setOctalRequest({ text, current: base ?? mode, directory });
  };
  const typeSymbolic = (text: string) => {
    setSymbolicText(text);
    setSymbolicRequest(text);
  };

  const applyExpression = () => {
    if (description?.applied !== null && description?.applied !== undefined) setModeFrom(null, description.applied);
  };
  const applyOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      applyExpression();
    }
  };

  const failed =
    octalError !== null ||
    symbolicError !== null ||
    Boolean(description?.umaskError) ||
    (expression.trim() !== '' && Boolean(description?.previewError));

  return (
    <ToolForm
      title="chmod Calculator"
      description="Edit a Unix file mode in every notation at once, see what it means, and copy the chmod command."
      status={failed ? 'Invalid input' : 'Ready'}
      help={<ToolFaq items={CHMOD_FAQ} />}
    >
      <FormCard
        title="Permissions"
        description="Type a mode, paste an ls -l string or a chmod command, or set the bits below. All fields stay in sync."
      >
        <div className="chmod-fields">
          <div className="tool-form-field">
            <label htmlFor={`${ids}-octal`}>Octal</label>
            <input
              id={`${ids}-octal`}
              className="tool-form-input chmod-code"
              value={octalText ?? description?.octal ?? ''}
              placeholder="755, 4755, or chmod 755 file"
              onChange={(event) => typeOctal(event.target.value)}
              aria-invalid={octalError !== null}
              aria-describedby={`${ids}-octal-message`}
              spellCheck={false}
              autoComplete="off"
            />
            <div id={`${ids}-octal-message`}>
              {octalError ? (
                <p className="chmod-error" role="alert">
                  {octalError}
                </p>
              ) : (
                octalNote && <p className="chmod-note">{octalNote}</p>
              )}
            </div>
          </div>
          <div className="tool-form-field">
            <label htmlFor={`${ids}-symbolic`}>Symbolic</label>
            <input
              id={`${ids}-symbolic`}
              className="tool-form-input chmod-code"
              value={symbolicText ?? description?.symbolic ?? ''}
              placeholder="rwxr-xr-x or drwxrwxrwt"
              onChange={(event) => typeSymbolic(event.target.value)}
              aria-invalid={symbolicError !== null}
              spellCheck={false}
              autoComplete="off"
            />
            {symbolicError && (
              <p className="chmod-error" role="alert">
                {symbolicError}
              </p>
            )}
          </div>
        </div>
        <div className="chmod-presets" role="group" aria-label="Presets">
          <span className="chmod-presets-title">Presets</span>
          {PRESETS.map((preset) => (
            <button
              type="button"
              key={preset.mode}
              className="chmod-preset"
              aria-pressed={mode === preset.mode}
              onClick={() => setModeFrom(null, preset.mode)}
            >
              <strong>{preset.octal}</strong> {preset.label}
            </button>
          ))}
        </div>
        <PermissionBits mode={mode} onFlip={(bit) => setModeFrom(null, mode ^ bit)} />
        <div className="chmod-directory">
          <OptionSwitch label="Directory" checked={directory} onCheckedChange={setDirectory} />
          <p className="chmod-hint">Set this for a directory. It changes the ls -l type, the meaning of each bit, and how X acts.</p>
        </div>
        {description && (
          <div className="chmod-explanation">
            {description.classLines.map((line) => (
              <p key={line} className="chmod-class-line">
                {line}
              </p>
            ))}
            {description.notes.map((line) => (
              <p key={line} className="chmod-explanation-note">
                {line}
              </p>
            ))}
          </div>
        )}
      </FormCard>

      <FormCard title="Commands" description="Copy a command that sets this mode.">
        <div className="chmod-command-options">
          <div className="tool-form-field">
            <label htmlFor={`${ids}-path`}>File or directory</label>
            <input
              id={`${ids}-path`}
              className="tool-form-input chmod-code"
              value={path}
              placeholder="file"
              onChange={(event) => setPath(event.target.value)}
              spellCheck={false}
              autoComplete="off"
            />
          </div>
          <OptionSwitch label="Recursive (-R)" checked={recursive} onCheckedChange={setRecursive} />
        </div>
        <OutputRow label="Octal command" value={description?.octalCommand ?? ''} copyName="Copy Octal command" />
        <OutputRow label="Symbolic command" value={description?.symbolicCommand ?? ''} copyName="Copy Symbolic command" />
        <OutputRow label="ls -l" value={description?.ls ?? ''} copyName="Copy ls -l" />
      </FormCard>

      <FormCard
        title="Apply an Expression"
        description="Change the current mode with a chmod expression, such as u+x, go-w, a=r, or u=rwx,g=rx,o=."
      >
        <div className="chmod-expression">
          <input
            className="tool-form-input chmod-code"
            aria-label="Expression"
            value={expression}
            placeholder="u+x"
            onChange={(event) => setExpression(event.target.value)}
            onKeyDown={applyOnEnter}
            spellCheck={false}
            autoComplete="off"
          />
          <button type="button" className="chmod-apply" onClick={applyExpression} disabled={description?.applied == null}>
            Apply
          </button>
        </div>
        {expression.trim() !== '' && description?.previewError && (
          <p className="chmod-error" role="alert">
            {description.previewError}
          </p>
        )}
        {description?.preview && <p className="chmod-preview">{description.preview}</p>}
        <p className="chmod-hint">A plain +x acts as a+x here. Real chmod also skips the bits that the umask blocks.</p>
      </FormCard>

      <FormCard title="umask" description="Enter a umask to see the mode of new files and directories.">
        <input
          className="tool-form-input chmod-code chmod-umask"
          aria-label="umask"
          value={umask}
          placeholder="022"
          onChange={(event) => setUmask(event.target.value)}
          spellCheck={false}
          autoComplete="off"
        />
        {description?.umaskError ? (
          <p className="chmod-error" role="alert">
            {description.umaskError}
          </p>
        ) : (
          <>
            <OutputRow label="New files" value={description?.umaskFiles ?? ''} copyName="Copy new files mode" />
            <OutputRow label="New directories" value={description?.umaskDirectories ?? ''} copyName="Copy new directories mode" />
          </>
        )}
      </FormCard>
    </ToolForm>
  );
}
