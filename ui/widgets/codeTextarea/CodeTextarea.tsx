import {
  useCallback,
  useEffect,
  useImperativeHandle,
  useLayoutEffect,
  useRef,
  type ChangeEvent,
  type ClipboardEvent,
  type KeyboardEvent,
  type MouseEvent,
  type Ref,
  type SyntheticEvent,
  type TextareaHTMLAttributes,
} from 'react';
import { isMacPlatform } from '../../bridge/platformName';
import { historyCommandForKey, type HistoryCommand } from './historyKeys';
import { longPasteResult } from './longPaste';
import { isTypingInput, TextHistory, type TextSnapshot } from './TextHistory';
import './codeTextarea.css';

export interface HistoryState {
  canUndo: boolean;
  canRedo: boolean;
}

/** What a tool's own undo and redo buttons call. */
export interface CodeTextareaHandle {
  undo(): void;
  redo(): void;
  focus(): void;
  readonly element: HTMLTextAreaElement | null;
}

export interface CodeTextareaProps
  extends Omit<TextareaHTMLAttributes<HTMLTextAreaElement>, 'value' | 'defaultValue' | 'onChange'> {
  value: string;
  /** Without it the text area is read-only and keeps no history. */
  onChange?: (value: string) => void;
  /** Told whenever undo or redo becomes possible or impossible. */
  onHistoryChange?: (state: HistoryState) => void;
  ref?: Ref<CodeTextareaHandle>;
}

interface UserEdit {
  typing: boolean;
  selectionStart: number;
  selectionEnd: number;
}

function snapshotOf(element: HTMLTextAreaElement): TextSnapshot {
  return { text: element.value, selectionStart: element.selectionStart, selectionEnd: element.selectionEnd };
}

/** A code-font text area with its own undo history (when editable). */
export function CodeTextarea({
  value,
  onChange,
  onHistoryChange,
  readOnly,
  className,
  onKeyDown,
  onMouseDown,
  onSelect,
  onPaste,
  ref,
  ...rest
}: CodeTextareaProps) {
  const editable = !readOnly && onChange !== undefined;
  const elementRef = useRef<HTMLTextAreaElement>(null);
  const historyRef = useRef<TextHistory | null>(null);
  if (editable && !historyRef.current) historyRef.current = new TextHistory();
  const history = editable ? historyRef.current : null;

  // What the history last saw: the text and its latest known selection.
  const seen = useRef<TextSnapshot>({ text: value, selectionStart: value.length, selectionEnd: value.length });
  const pendingEdit = useRef<UserEdit | null>(null);
  const applying = useRef<TextSnapshot | null>(null);
  const reported = useRef<HistoryState>({ canUndo: false, canRedo: false });
  const latest = useRef({ value, onChange, onHistoryChange });
  latest.current = { value, onChange, onHistoryChange };

  const report = useCallback(() => {
    const next = { canUndo: historyRef.current?.canUndo ?? false, canRedo: historyRef.current?.canRedo ?? false };
    if (next.canUndo === reported.current.canUndo && next.canRedo === reported.current.canRedo) return;
    reported.current = next;
    latest.current.onHistoryChange?.(next);
  }, []);

  const run = useCallback(
    (command: HistoryCommand, current?: TextSnapshot) => {
      const element = elementRef.current;
      const target = historyRef.current;
      if (!element || !target || !latest.current.onChange) return;
      current ??= snapshotOf(element);
      const restored = command === 'undo' ? target.undo(current) : target.redo(current);
      report();
      if (!restored) return;
      // The same text as the tool holds makes no change to follow: restore the selection here.
      if (restored.text === latest.current.value) {
        element.setSelectionRange(restored.selectionStart, restored.selectionEnd);
        seen.current = restored;
        return;
      }
      applying.current = restored;
      latest.current.onChange(restored.text);
    },
    [report],
  );

  useImperativeHandle(
    ref,
    () => ({
      undo() {
        elementRef.current?.focus();
        run('undo');
      },
      redo() {
        elementRef.current?.focus();
        run('redo');
      },
      focus() {
        elementRef.current?.focus();
      },
      get element() {
        return elementRef.current;
      },
    }),
    [run],
  );

  useLayoutEffect(() => {
    const element = elementRef.current;
    if (element && element.value === seen.current.text) seen.current = snapshotOf(element);
  }, []);

  // Every change of the value, from the user or from the tool, is recorded here once.
  useLayoutEffect(() => {
    const element = elementRef.current;
    const previous = seen.current;
    const applied = applying.current;
    const edit = pendingEdit.current;
    applying.current = null;
    pendingEdit.current = null;
    if (value === previous.text) return;
    if (applied && applied.text === value) {
      element?.setSelectionRange(applied.selectionStart, applied.selectionEnd);
      seen.current = applied;
      return;
    }
    const before = edit ? { text: previous.text, selectionStart: edit.selectionStart, selectionEnd: edit.selectionEnd } : previous;
    historyRef.current?.record(before, edit?.typing ?? false, Date.now());
    seen.current = element ? snapshotOf(element) : { text: value, selectionStart: value.length, selectionEnd: value.length };
    report();
  }, [value, report]);

  // The native event tells what kind of edit is coming and where the selection was before it;
  // the system's own undo and redo are taken over by the same history.
  useEffect(() => {
    const element = elementRef.current;
    if (!element || !editable) return;
    const onBeforeInput = (event: InputEvent) => {
      if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
        event.preventDefault();
        run(event.inputType === 'historyUndo' ? 'undo' : 'redo');
        return;
      }
      pendingEdit.current = {
        typing: isTypingInput(event.inputType),
        selectionStart: element.selectionStart,
        selectionEnd: element.selectionEnd,
      };
    };
    element.addEventListener('beforeinput', onBeforeInput);
    return () => element.removeEventListener('beforeinput', onBeforeInput);
  }, [editable, run]);

  const handleChange = (event: ChangeEvent<HTMLTextAreaElement>) => {
    const inputType = (event.nativeEvent as InputEvent).inputType;
    if (history && (inputType === 'historyUndo' || inputType === 'historyRedo')) {
      // The engine already applied its own undo without asking first (a scripted command):
      // answer from our history instead, starting from the text as it was before; with
      // nothing to apply, the controlled value puts the text back.
      run(inputType === 'historyUndo' ? 'undo' : 'redo', seen.current);
      return;
    }
    latest.current.onChange?.(event.target.value);
    // An edit the tool refused leaves no pending record behind for a later change.
    queueMicrotask(() => {
      pendingEdit.current = null;
    });
  };

  const handleKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    onKeyDown?.(event);
    if (!history || event.defaultPrevented || event.nativeEvent.isComposing) return;
    const command = historyCommandForKey(event, isMacPlatform());
    if (!command) return;
    event.preventDefault();
    run(command);
  };

  const handlePaste = (event: ClipboardEvent<HTMLTextAreaElement>) => {
    onPaste?.(event);
    if (!editable || event.defaultPrevented) return;
    const element = event.currentTarget;
    const long = longPasteResult(element.value, element.selectionStart, element.selectionEnd, event.clipboardData.getData('text/plain'));
    if (long === null) return;
    event.preventDefault();
    latest.current.onChange?.(long);
  };

  const handleMouseDown = (event: MouseEvent<HTMLTextAreaElement>) => {
    onMouseDown?.(event);
    history?.breakGroup();
  };

  const handleSelect = (event: SyntheticEvent<HTMLTextAreaElement>) => {
    onSelect?.(event);
    const element = event.currentTarget;
    if (element.value === seen.current.text) seen.current = snapshotOf(element);
  };

  return (
    <textarea
      {...rest}
      ref={elementRef}
      className={className ? `code-textarea ${className}` : 'code-textarea'}
      value={value}
      readOnly={!editable}
      onChange={handleChange}
      onKeyDown={handleKeyDown}
      onMouseDown={handleMouseDown}
      onSelect={handleSelect}
      onPaste={handlePaste}
      spellCheck={false}
      autoCapitalize="off"
      autoCorrect="off"
      autoComplete="off"
    />
  );
}
