import { FileText } from 'lucide-react';
import { useCallback, useEffect, useId, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { isMacPlatform } from '../../bridge/platformName';
import { countedWord } from '../../lib/countedWord';
import { PreviewFrame } from '../../lib/preview';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  ToolFaq,
  ToolWorkspace,
  useDarkAppearance,
  useDebouncedValue,
  usePreviewScrollSync,
  type CodeTextareaHandle,
  type HistoryState,
} from '../../widgets';
import { continueOnEnter, indentLines, isActive, runCommand, type FormatCommand, type TextEdit } from './editing/commands';
import { MARKDOWN_FAQ } from './faq';
import { FormatToolbar } from './FormatToolbar';
import { countLines, countWords } from './textCounts';
import { frameSandbox, useFrameLinks } from './frameLinks';
import { RemoteImagesNotice } from './RemoteImagesNotice';
import { SAMPLE_MARKDOWN } from './sample';
import { shortcutCommand, type ShortcutCommand } from './shortcuts';
import { markdownPreviewDocument, useMarkdownPreview } from './useMarkdownPreview';
import './markdown.css';


export function Markdown() {
  const [text, setText] = useState(SAMPLE_MARKDOWN);
  const [selection, setSelection] = useState({ start: 0, end: 0 });
  const [history, setHistory] = useState<HistoryState>({ canUndo: false, canRedo: false });
  const [allowImages, setAllowImages] = useState(false);
  const editorId = useId();
  const editorRef = useRef<CodeTextareaHandle>(null);
  const frameRef = useRef<HTMLIFrameElement>(null);
  const pendingSelection = useRef<{ start: number; end: number } | null>(null);
  const mac = isMacPlatform();
  const dark = useDarkAppearance();

  const editorElement = useMemo(() => ({ get current() { return editorRef.current?.element ?? null; } }), []);
  const scroll = usePreviewScrollSync(editorElement, frameRef);
  const onFrameLinks = useFrameLinks(frameRef);

  const settled = useDebouncedValue(text);
  const preview = useMarkdownPreview(settled);
  const document = useMemo(
    () => (preview.html ? markdownPreviewDocument(preview.html, dark, allowImages) : ''),
    [preview.html, dark, allowImages],
  );

  // The editor records a change made here in its history; the selection follows once it is in.
  useLayoutEffect(() => {
    const wanted = pendingSelection.current;
    const element = editorRef.current?.element;
    if (!wanted || !element || element.value !== text) return;
    pendingSelection.current = null;
    element.setSelectionRange(wanted.start, wanted.end);
    setSelection(wanted);
  }, [text]);

  const apply = useCallback((next: TextEdit) => {
    pendingSelection.current = { start: next.start, end: next.end };
    setText(next.text);
  }, []);

  const current = (): TextEdit => {
    const element = editorRef.current?.element;
    return element ? { text, start: element.selectionStart, end: element.selectionEnd } : { text, ...selection };
  };

  const command = (name: ShortcutCommand) => {
    editorRef.current?.focus();
    if (name === 'undo') editorRef.current?.undo();
    else if (name === 'redo') editorRef.current?.redo();
    else apply(runCommand(current(), name));
  };

  const keyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.nativeEvent.isComposing) return;
    const shortcut = shortcutCommand(event, mac);
    let next: TextEdit | null = null;
    if (shortcut === 'undo' || shortcut === 'redo') return; // the editor's own history
    if (shortcut) next = runCommand(current(), shortcut);
    else if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey && !event.altKey) next = event.shiftKey ? null : continueOnEnter(current());
    else if (event.key === 'Tab' && !event.ctrlKey && !event.metaKey && !event.altKey) next = indentLines(current(), event.shiftKey);
    if (!next) return;
    event.preventDefault();
    apply(next);
  };

  const edit: TextEdit = { text, ...selection };
  const active = (name: FormatCommand) => isActive(edit, name);
  const counts = useMemo(() => `${countedWord(countWords(text), 'word')} · ${countedWord(countLines(text), 'line')}`, [text]);

  useEffect(() => {
    if (preview.failure) console.error('Failed to render the Markdown preview:', preview.failure);
  }, [preview.failure]);

  return (
    <ToolWorkspace
      id="markdown"
      toolbar={
        <FormatToolbar
          editorId={editorId}
          mac={mac}
          active={active}
          canUndo={history.canUndo}
          canRedo={history.canRedo}
          onCommand={command}
        />
      }
      notice={
        preview.remoteImages > 0 && (
          <RemoteImagesNotice count={preview.remoteImages} allowed={allowImages} onChange={setAllowImages} />
        )
      }
      first={
        <EditorPane
          title="Markdown"
          labelFor={editorId}
          scroll={false}
          actions={
            <>
              <CopyButton value={text} label="Copy" accessibleName="Copy Markdown" />
              <ClearButton shown={text !== ''} onClear={() => apply({ text: '', start: 0, end: 0 })} />
            </>
          }
        >
          <CodeTextarea
            id={editorId}
            ref={editorRef}
            value={text}
            onChange={setText}
            onHistoryChange={setHistory}
            placeholder="# Write Markdown here"
            onKeyDown={keyDown}
            onSelect={(event) => setSelection({ start: event.currentTarget.selectionStart, end: event.currentTarget.selectionEnd })}
            onScroll={scroll.onEditorScroll}
          />
        </EditorPane>
      }
      second={
        <EditorPane title="Preview" scroll={false} actions={<CopyButton value={preview.html} label="Copy HTML" />}>
          {document ? (
            <PreviewFrame
              ref={frameRef}
              className="markdown-frame"
              title="Markdown preview"
              document={document}
              sandbox={frameSandbox()}
              onLoad={() => {
                scroll.onFrameLoad();
                onFrameLinks();
              }}
            />
          ) : (
            <EmptyState icon={FileText} title="The preview appears here" hint="Write Markdown on the left." />
          )}
        </EditorPane>
      }
      status={counts}
      help={<ToolFaq items={MARKDOWN_FAQ} />}
    />
  );
}
