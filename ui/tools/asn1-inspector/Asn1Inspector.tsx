import { FileCode2, FileSearch, FolderOpen, X } from 'lucide-react';
import { useCallback, useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  ToolbarTextButton,
  ToolWorkspace,
  useDebouncedValue,
  useFileChooser,
  useWholeFile,
  ToolbarSelect,
} from '../../widgets';
import { ASN1_TASK, type Asn1Format, type Asn1Input } from './asn1InspectorCore';
import { Asn1Tree } from './Asn1Tree';
import { EMPTY_HINT, EMPTY_TITLE, EXAMPLE, FILE_LIMIT, FILE_TOO_LARGE, FORMATS, PLACEHOLDER, STATUS } from './texts';
import './asn1Inspector.css';

export function Asn1Inspector() {
  const [text, setText] = useState('');
  const [format, setFormat] = useState<Asn1Format>('pem');
  const typed = useDebouncedValue(text);
  const opened = useWholeFile(FILE_LIMIT, FILE_TOO_LARGE);
  const inputId = useId();
  const chooser = useFileChooser({ onFiles: (files) => void opened.open(files[0]) });

  // An opened file takes precedence over the text.
  const input = useMemo<Asn1Input | null>(() => {
    if (opened.file) return { kind: 'bytes', bytes: opened.file.bytes };
    return typed.trim() === '' ? null : { kind: 'text', text: typed, format };
  }, [opened.file, typed, format]);
  const { value, failure } = useCoreTask(input, ASN1_TASK);
  const result = input && value ? value : null;

  const { clear } = opened;
  const example = useCallback(() => {
    clear();
    setFormat('hex');
    setText(EXAMPLE);
  }, [clear]);

  const error = opened.error ?? failure ?? (result && !result.ok ? result.message : null);
  const nodes = result?.ok ? result.nodes : null;

  const toolbar = (
    <div className="asn1-toolbar">
      <ToolbarSelect label="ASN.1 input format" value={format} choices={FORMATS} onChange={setFormat} />
      <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
        Open file
      </ToolbarTextButton>
      <ToolbarTextButton icon={FileCode2} onClick={example}>
        Example
      </ToolbarTextButton>
      {chooser.input}
    </div>
  );

  return (
    <ToolWorkspace
      id="asn1-inspector"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      onFileDrop={(files) => void opened.open(files[0])}
      first={
        opened.file ? (
          <EditorPane title="ASN.1 data">
            <div className="asn1-file">
              <span>{`${opened.file.name} · ${opened.file.bytes.length.toLocaleString()} bytes`}</span>
              <ToolbarTextButton icon={X} onClick={opened.clear}>
                Clear file
              </ToolbarTextButton>
            </div>
          </EditorPane>
        ) : (
          <EditorPane title="ASN.1 data" labelFor={inputId} scroll={false}>
            <CodeTextarea id={inputId} value={text} onChange={setText} placeholder={PLACEHOLDER} wrap="soft" />
          </EditorPane>
        )
      }
      second={
        <EditorPane title="Structure" actions={<CopyButton value={result?.ok ? result.json : ''} label="Copy JSON" />}>
          {opened.reading ? (
            <EmptyState title="Reading file" />
          ) : nodes ? (
            <Asn1Tree nodes={nodes} label="ASN.1 structure" />
          ) : (
            <EmptyState icon={FileSearch} title={EMPTY_TITLE} hint={EMPTY_HINT} />
          )}
        </EditorPane>
      }
      status={STATUS}
    />
  );
}
