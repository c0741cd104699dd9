import { Download, FolderOpen, Mail, MailX, X } from 'lucide-react';
import { useEffect, useId, useMemo, useState, type ReactNode } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { formatByteSize } from '../../lib/byteSize';
import { CORE_TIMED_OUT, CORE_UNAVAILABLE } from '../../lib/core/failure';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { buildPreviewDocument, PreviewFrame } from '../../lib/preview';
import {
  ChoiceTabs,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  notifications,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDarkAppearance,
  useDebouncedValue,
  useFileChooser,
} from '../../widgets';
import { EMAIL_READER_FAQ } from './faq';
import {
  formatAddress,
  hasRemoteContent,
  MAX_BYTES,
  READ_TASK,
  TIMED_OUT,
  TOO_LARGE,
  UNREADABLE,
  type Attachment,
  type MailAddress,
  type Message,
  type ReadInput,
} from '../../lib/mail';
import { PlainTextBody } from './PlainTextBody';
import './emailReader.css';

type BodyTab = 'preview' | 'text' | 'headers';

const fullDate = new Intl.DateTimeFormat(undefined, { dateStyle: 'full', timeStyle: 'long' });

function Addresses({ list }: { list: MailAddress[] }) {
  return (
    <>
      {list.map((address, at) => (
        <span key={at} title={formatAddress(address)}>
          {at > 0 && ', '}
          {address.name && address.address ? (
            <>
              {address.name} <span className="mail-reader-muted">&lt;{address.address}&gt;</span>
            </>
          ) : (
            address.name || address.address
          )}
        </span>
      ))}
    </>
  );
}

async function save(attachment: Attachment) {
  try {
    const saved = await saveBlob(new Blob([attachment.bytes as BlobPart], { type: attachment.mimeType }), attachment.name);
    if (saved) notifications.success(`Saved ${attachment.name}.`);
  } catch (error) {
    notifications.error(error instanceof Error && error.message ? error.message : 'Unable to save the file.');
  }
}

function MessageSummary({ message, file }: { message: Message; file: { name: string; size: number } | null }) {
  const rows: [string, ReactNode][] = [];
  const addressRows: [string, MailAddress[]][] = [
    ['From', message.from],
    ['To', message.to],
    ['Cc', message.cc],
    ['Bcc', message.bcc],
    ['Reply-To', message.replyTo],
  ];
  for (const [label, list] of addressRows) if (list.length) rows.push([label, <Addresses list={list} />]);
  if (message.date) rows.push(['Date', fullDate.format(message.date)]);
  if (message.messageId) rows.push(['Message-ID', message.messageId]);
  const listed = message.attachments.filter((attachment) => !attachment.inline);
  return (
    <div className="mail-reader-message" aria-label="Message" role="region">
      {file && (
        <p className="mail-reader-muted">
          {file.name} · {formatByteSize(file.size)}
        </p>
      )}
      <h2>{message.subject || '(no subject)'}</h2>
      <table className="mail-reader-envelope">
        <tbody>
          {rows.map(([label, value]) => (
            <tr key={label}>
              <th scope="row">{label}</th>
              <td>{value}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {listed.length > 0 && (
        <section aria-label="Attachments">
          <h3>Attachments ({listed.length})</h3>
          <ul className="mail-reader-attachments">
            {listed.map((attachment, at) => (
              <li key={at}>
                <span className="mail-reader-name">{attachment.name}</span>
                <span className="mail-reader-muted">
                  {attachment.mimeType} · {formatByteSize(attachment.size)}
                </span>
                <ToolbarTextButton icon={Download} aria-label={`Save ${attachment.name}`} onClick={() => void save(attachment)}>
                  Save
                </ToolbarTextButton>
              </li>
            ))}
          </ul>
        </section>
      )}
    </div>
  );
}

export function EmailReader() {
  const [text, setText] = useState('');
  const [file, setFile] = useState<{ name: string; bytes: Uint8Array; blob: Blob } | null>(null);
  const [fileError, setFileError] = useState<string | null>(null);
  const [tab, setTab] = useState<BodyTab>('preview');
  const dark = useDarkAppearance();
  const inputId = useId();
  const settled = useDebouncedValue(text, 250);

  const input = useMemo<ReadInput | null>(() => {
    if (file) return { bytes: file.bytes, file: file.blob };
    return settled.trim() ? { bytes: new TextEncoder().encode(settled) } : null;
  }, [file, settled]);
  const { value: result, pending, failure } = useCoreTask(input, READ_TASK);

  const open = async (chosen: File | undefined) => {
    if (!chosen) return;
    if (chosen.size > MAX_BYTES) {
      setFile(null);
      setFileError(TOO_LARGE);
      return;
    }
    try {
      setFile({ name: chosen.name, bytes: new Uint8Array(await chosen.arrayBuffer()), blob: chosen });
      setFileError(null);
    } catch {
      notifications.error('Could not read the file. Choose it again.');
    }
  };
  const chooser = useFileChooser({
    accept: '.eml,.msg,message/rfc822,application/vnd.ms-outlook',
    onFiles: (files) => void open(files[0]),
  });
  const clear = () => {
    setFile(null);
    setText('');
    setFileError(null);
  };

  const current = input && !pending ? result : null;
  const error =
    fileError ??
    (failure ? (failure === CORE_TIMED_OUT ? TIMED_OUT : failure === CORE_UNAVAILABLE ? failure : UNREADABLE) : null) ??
    (current && !current.ok ? current.error : null);
  const read = !error && current?.ok ? current : null;
  const message = read?.message ?? null;
  const hasHtml = Boolean(read?.html);

  useEffect(() => {
    if (message && !message.html && tab === 'preview') setTab('text');
    if (message && message.html && tab === 'text' && !message.text) setTab('preview');
    // Only a new message picks the tab; a choice made after it stays.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [message]);

  const previewDocument = useMemo(
    () => (read?.html ? buildPreviewDocument(read.html, { scripts: false, dark }) : ''),
    [read, dark],
  );

  const listed = message ? message.attachments.filter((attachment) => !attachment.inline).length : 0;
  const notice = error ? (
    <NoticeBanner tone="error">{error}</NoticeBanner>
  ) : message ? (
    <NoticeBanner>
      {[
        message.format === 'msg' ? 'Outlook message (.msg)' : 'Email message (.eml)',
        `${listed} ${listed === 1 ? 'attachment' : 'attachments'}`,
        ...(hasRemoteContent(message.html) ? ['Remote images blocked'] : []),
        ...message.warnings,
      ].join(' · ')}
    </NoticeBanner>
  ) : null;

  const status = pending ? 'Reading the message…' : error ? 'Invalid input' : message ? message.subject || '(no subject)' : 'Ready';
  const headersText = message ? message.headers.map((header) => `${header.name}: ${header.value}`).join('\n') : '';
  const shownTab: BodyTab = tab === 'preview' && !hasHtml ? 'text' : tab;

  const first = error && (file || fileError) ? (
    <EmptyState icon={MailX} title="The file could not be read" hint="Open another file, or select Clear." />
  ) : message ? (
    <MessageSummary message={message} file={file ? { name: file.name, size: file.bytes.length } : null} />
  ) : (
    <CodeTextarea
      id={inputId}
      value={text}
      onChange={setText}
      placeholder="Paste the source of an email, or drop a .eml or .msg file"
      wrap="off"
    />
  );

  let body: ReactNode;
  if (!message) {
    body = <EmptyState icon={Mail} title="The message appears here" hint="Open a .eml or .msg file, or paste the source of an email." />;
  } else if (shownTab === 'preview') {
    body = <PreviewFrame className="mail-reader-preview" document={previewDocument} sandbox={[]} title="Message preview" />;
  } else if (shownTab === 'text') {
    body = message.text ? (
      <PlainTextBody text={message.text} />
    ) : (
      <EmptyState
        icon={Mail}
        title="No plain text body"
        // Without HTML either, the Preview tab is disabled and there is nowhere to send the reader.
        hint={hasHtml ? 'This message only has an HTML body. Open the Preview tab.' : undefined}
      />
    );
  } else {
    body = message.headers.length ? (
      <table className="mail-reader-headers">
        <tbody>
          {message.headers.map((header, at) => (
            <tr key={at}>
              <th scope="row">{header.name}</th>
              <td>{header.value}</td>
            </tr>
          ))}
        </tbody>
      </table>
    ) : (
      <EmptyState icon={Mail} title="No transport headers" hint="Outlook did not store the internet headers for this message." />
    );
  }

  return (
    <ToolWorkspace
      id="email-reader"
      notice={notice}
      toolbar={
        <>
          <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
            Open file
          </ToolbarTextButton>
          {(file || text || fileError) && (
            <ToolbarTextButton icon={X} onClick={clear}>
              Clear
            </ToolbarTextButton>
          )}
          {chooser.input}
        </>
      }
      onFileDrop={(files) => void open(files[0])}
      first={
        <EditorPane title={message ? 'Message' : 'Email'} labelFor={message ? undefined : inputId} scroll={Boolean(message)}>
          {first}
        </EditorPane>
      }
      second={
        <EditorPane
          title="Body"
          actions={
            message && (
              <>
                <CopyButton value={message.text} label="Copy text" accessibleName="Copy text, plain text body" />
                <CopyButton value={headersText} label="Copy headers" />
              </>
            )
          }
        >
          {message && (
            <ChoiceTabs
              label="Message body"
              value={shownTab}
              onChange={setTab}
              choices={[
                { value: 'preview', label: 'Preview', disabled: !hasHtml },
                { value: 'text', label: 'Text' },
                { value: 'headers', label: 'Headers' },
              ]}
            />
          )}
          {body}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={EMAIL_READER_FAQ} />}
    />
  );
}
