import { FileBadge, FolderOpen } from 'lucide-react';
import { useId, useState } from 'react';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  byteSourceFromFile,
  useDebouncedValue,
  useFileChooser,
} from '../../widgets';
import { CertificateSection, ChainSection, RequestSection, VALIDITY_TONES } from './CertificateSections';
import { exportJson } from './exportJson';
import { fileToInputText } from './fileInput';
import { loadX509 } from './loadX509';
import { DECODE_FAILED, EMPTY_HINT, EMPTY_TITLE, FAQ, FILE_LIMIT, FILE_TOO_LARGE, OFFLINE_NOTE } from './texts';
import { useCertificateDecode } from './useCertificateDecode';
import { validityOf } from './validity';
import './certificateDecoder.css';

const PLACEHOLDER = '-----BEGIN CERTIFICATE-----\nMIIDdzCCAl+gAwIBAgIE…\n-----END CERTIFICATE-----';
const ACCEPT = '.pem,.crt,.cer,.der,.csr,.req';

const counted = (count: number, word: string) => `${count.toLocaleString()} ${word}${count === 1 ? '' : 's'}`;

export function CertificateDecoder() {
  const [text, setText] = useState('');
  const [fileError, setFileError] = useState<string | null>(null);
  const typed = useDebouncedValue(text);
  const { result, error } = useCertificateDecode(typed);
  const inputId = useId();

  const edit = (next: string) => {
    setText(next);
    setFileError(null);
  };

  const openFile = async (file: File) => {
    setFileError(null);
    if (file.size > FILE_LIMIT) {
      setFileError(FILE_TOO_LARGE);
      return;
    }
    const read = await byteSourceFromFile(file).read(0, file.size);
    if (!read.ok) {
      setFileError(read.error);
      return;
    }
    try {
      const converted = fileToInputText(read.value, await loadX509());
      if (converted.ok) setText(converted.text);
      else setFileError(converted.message);
    } catch (failure) {
      console.error('Failed to load the certificate library', failure);
      setFileError(DECODE_FAILED);
    }
  };
  const chooser = useFileChooser({ accept: ACCEPT, onFiles: (files) => void openFile(files[0]) });

  const shownError = fileError ?? error;
  const notes = result?.notes.join(' ') ?? '';
  const first = result?.certificates[0];
  const firstValidity = first ? validityOf(first.notBefore, first.notAfter, new Date()) : null;

  const status = shownError ? (
    <span data-tone="danger">Invalid input</span>
  ) : !result ? (
    'Ready'
  ) : (
    <span className="cert-status">
      <span>
        {[
          ...(result.certificates.length ? [counted(result.certificates.length, 'certificate')] : []),
          ...(result.requests.length ? [counted(result.requests.length, 'request')] : []),
        ].join(' · ')}
      </span>
      {firstValidity && <span data-tone={VALIDITY_TONES[firstValidity.state]}>{firstValidity.label}</span>}
      {result.chain && <span data-tone={result.chain.ok ? 'success' : 'danger'}>{result.chain.message}</span>}
    </span>
  );

  return (
    <ToolWorkspace
      id="certificate-decoder"
      toolbar={
        <>
          <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
            Open file
          </ToolbarTextButton>
          <CopyButton value={result ? () => exportJson(result) : ''} label="Copy as JSON" />
          {chooser.input}
        </>
      }
      notice={
        shownError ? (
          <NoticeBanner tone="error">{shownError}</NoticeBanner>
        ) : (
          notes && <NoticeBanner>{notes}</NoticeBanner>
        )
      }
      onFileDrop={(files) => void openFile(files[0])}
      first={
        <EditorPane title="PEM input" labelFor={inputId} scroll={false} actions={<ClearButton shown={text !== ''} onClear={() => edit('')} />}>
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea id={inputId} value={text} onChange={edit} placeholder={PLACEHOLDER} wrap="off" spellCheck={false} />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="Decoded">
          {result && !shownError ? (
            <div className="cert-decoded">
              {result.chain && <ChainSection chain={result.chain} certificates={result.certificates} />}
              {result.certificates.map((certificate) => (
                <CertificateSection key={certificate.inputIndex} certificate={certificate} />
              ))}
              {result.requests.map((request) => (
                <RequestSection key={request.inputIndex} request={request} />
              ))}
              <p className="cert-note">{OFFLINE_NOTE}</p>
            </div>
          ) : (
            <EmptyState icon={FileBadge} title={EMPTY_TITLE} hint={EMPTY_HINT} />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={FAQ} />}
    />
  );
}

