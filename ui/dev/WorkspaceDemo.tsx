import { FileText, Redo2, RotateCcw, Sparkles, Undo2, Bell } from 'lucide-react';
import { useRef, useState } from 'react';
import { formatByteSize } from '../lib/byteSize';
import {
  CodeTextarea,
  CopyButton,
  EditorPane,
  NoticeBanner,
  OpenFilePrompt,
  OptionsStrip,
  OptionSwitch,
  ResultList,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  notifications,
  useDebouncedValue,
  useFileChooser,
  type CodeTextareaHandle,
  type HistoryState,
} from '../widgets';

const SAMPLE = 'The quick brown fox\njumps over the lazy dog.\n';

const FAQ = [
  { q: 'Where does my text go?', a: 'Nowhere: everything is worked out in this window.' },
  { q: 'Can I open a file?', a: 'Yes, choose one or drop it on the workspace; its text becomes the input.' },
];

type Notice = { tone: 'error' | 'success'; text: string } | null;

/** A small text tool that puts every shared widget to work. */
export function WorkspaceDemo({ toolId }: { toolId: string }) {
  const [input, setInput] = useState('');
  const [upperCase, setUpperCase] = useState(false);
  const [history, setHistory] = useState<HistoryState>({ canUndo: false, canRedo: false });
  const [notice, setNotice] = useState<Notice>(null);
  const shown = useRef(0);
  const editor = useRef<CodeTextareaHandle>(null);
  const settled = useDebouncedValue(input);

  const loadFiles = async (files: File[]) => {
    const file = files[0];
    try {
      setInput(await file.text());
      setNotice({ tone: 'success', text: `Opened ${file.name} (${formatByteSize(file.size)}).` });
    } catch (error) {
      console.error('Failed to read the chosen file:', error);
      setNotice({ tone: 'error', text: 'Could not read the file.' });
    }
  };
  const chooser = useFileChooser({ accept: '.txt,text/plain', onFiles: loadFiles });

  const result = upperCase ? settled.toUpperCase() : settled;
  const lines = settled === '' ? 0 : settled.split('\n').length;

  const toolbar = (
    <>
      <ToolbarTextButton icon={Undo2} disabled={!history.canUndo} onClick={() => editor.current?.undo()}>
        Undo
      </ToolbarTextButton>
      <ToolbarTextButton icon={Redo2} disabled={!history.canRedo} onClick={() => editor.current?.redo()}>
        Redo
      </ToolbarTextButton>
      <ToolbarTextButton icon={Sparkles} onClick={() => setInput(SAMPLE)}>
        Sample
      </ToolbarTextButton>
      <ToolbarTextButton icon={FileText} onClick={chooser.open}>
        Open file
      </ToolbarTextButton>
      <ToolbarTextButton icon={RotateCcw} disabled={input === ''} onClick={() => setInput('')}>
        Clear
      </ToolbarTextButton>
      <ToolbarTextButton
        icon={Bell}
        onClick={() => {
          shown.current += 1;
          notifications.show(`Notification ${shown.current}`);
        }}
      >
        Notify
      </ToolbarTextButton>
      <ToolbarTextButton
        onClick={() =>
          notifications.success('Saved the draft', {
            id: 'demo-draft',
            description: `Version ${++shown.current}`,
            action: { label: 'Clear input', onClick: () => setInput('') },
          })
        }
      >
        Notify once
      </ToolbarTextButton>
      <ToolbarTextButton onClick={() => notifications.dismissAll()}>Dismiss all</ToolbarTextButton>
    </>
  );

  return (
    <ToolWorkspace
      id={toolId}
      toolbar={toolbar}
      onFileDrop={loadFiles}
      notice={
        <>
          {notice && <NoticeBanner tone={notice.tone}>{notice.text}</NoticeBanner>}
          <OptionsStrip label="Options">
            <OptionSwitch label="Upper case" checked={upperCase} onCheckedChange={setUpperCase} />
          </OptionsStrip>
        </>
      }
      first={
        <EditorPane title="Input" labelFor="demo-input" actions={<CopyButton value={input} iconOnly label="Copy input" />}>
          {chooser.input}
          <CodeTextarea
            id="demo-input"
            ref={editor}
            value={input}
            onChange={setInput}
            onHistoryChange={setHistory}
            placeholder="Type or paste text…"
          />
        </EditorPane>
      }
      second={
        <EditorPane title="Result" titleId="demo-result-title" actions={<CopyButton value={result} />}>
          {settled === '' ? (
            <OpenFilePrompt icon={FileText} title="Open a text file" hint="or drop one here, or type on the left" onClick={chooser.open} />
          ) : (
            <>
              <ResultList
                label="Counts"
                rows={[
                  { label: 'Characters', value: settled.length.toLocaleString() },
                  { label: 'Lines', value: lines.toLocaleString() },
                  { label: 'Size', value: formatByteSize(new TextEncoder().encode(settled).length) },
                ]}
              />
              <CodeTextarea aria-labelledby="demo-result-title" value={result} readOnly />
            </>
          )}
        </EditorPane>
      }
      status={settled === '' ? 'Ready' : `${settled.length.toLocaleString()} characters`}
      help={<ToolFaq items={FAQ} />}
    />
  );
}
