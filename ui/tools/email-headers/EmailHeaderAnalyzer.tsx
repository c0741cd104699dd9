import { FolderOpen, MailSearch } from 'lucide-react';
import { memo, useEffect, useId, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { CORE_TIMED_OUT } from '../../lib/core/failure';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { MAX_BYTES, READ_TASK, TIMED_OUT, TOO_LARGE, UNREADABLE, type ReadInput } from '../../lib/mail';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  notifications,
  ResultList,
  RowSpacer,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  useFileChooser,
  VirtualRows,
} from '../../widgets';
import {
  failedChecks,
  formatDelay,
  methodResult,
  report,
  resultClass,
  type Analysis,
  type AuthResult,
  type Hop,
} from './analyzeHeaders';
import { ANALYZE_TASK, type Outcome } from './analyzeTask';
import { EMAIL_HEADERS_FAQ } from './faq';
import './emailHeaders.css';


const mediumDate = new Intl.DateTimeFormat(undefined, { dateStyle: 'medium', timeStyle: 'medium' });
const hopTime = new Intl.DateTimeFormat(undefined, {
  month: 'short', day: 'numeric', hour: '2-digit', minute: '2-digit', second: '2-digit',
});

/** Host names may break after each dot. */
function Host({ name }: { name: string }) {
  const parts = name.split('.');
  return (
    <>
      {parts.map((part, at) => (
        <span key={at}>
          {part}
          {at < parts.length - 1 && '.'}
          {at < parts.length - 1 && <wbr />}
        </span>
      ))}
    </>
  );
}

function ResultValue({ result }: { result: AuthResult | null }) {
  if (!result) return <span className="mail-headers-muted">Not checked</span>;
  const props = Object.entries(result.props)
    .filter(([name]) => !name.endsWith('.b'))
    .map(([name, value]) => `${name}=${value}`)
    .join(' ');
  return (
    <span>
      <span className={`mail-headers-result mail-headers-${resultClass(result.result)}`}>{result.result}</span>
      {props && <span className="mail-headers-props"> {props}</span>}
      {result.comment && <span className="mail-headers-comment">{result.comment}</span>}
    </span>
  );
}

function delayClass(delay: number | null): string {
  if (delay === null) return '';
  if (delay < 0) return 'mail-headers-fail';
  return delay >= 60_000 ? 'mail-headers-neutral mail-headers-slow' : '';
}

/** Two lines of a host and its address or protocol. */
const HOP_ROW_HEIGHT = 48;

function HopRow({ hop }: { hop: Hop }) {
  return (
    <tr>
      <td>{hop.index}</td>
      <td>
        {hop.from ? <Host name={hop.from} /> : '(local)'}
        {hop.ip && <div className="mail-headers-muted">{hop.ip}</div>}
      </td>
      <td>
        {hop.by ? <Host name={hop.by} /> : 'Unknown'}
        {hop.protocol && <div className="mail-headers-muted">{hop.protocol}</div>}
      </td>
      <td>{hop.date ? hopTime.format(hop.date) : 'No date'}</td>
      <td className={delayClass(hop.delay)}>{hop.delay === null ? '–' : formatDelay(hop.delay)}</td>
    </tr>
  );
}

function HopTable({ hops }: { hops: Hop[] }) {
  return (
    <VirtualRows count={hops.length} rowHeight={HOP_ROW_HEIGHT} label="Hops">
      {({ start, end, before, after }) => (
        <table className="mail-headers-hops">
          <thead>
            <tr>
              <th>#</th>
              <th>From</th>
              <th>By</th>
              <th>Time</th>
              <th>Delay</th>
            </tr>
          </thead>
          <tbody>
            <RowSpacer height={before} columns={5} />
            {hops.slice(start, end).map((hop) => (
              <HopRow key={hop.index} hop={hop} />
            ))}
            <RowSpacer height={after} columns={5} />
          </tbody>
        </table>
      )}
    </VirtualRows>
  );
}

// Typing re-renders the view; the analysis shown changes only when a new one arrives.
const AnalysisView = memo(function AnalysisView({ analysis }: { analysis: Analysis }) {
  const envelope = [
    { label: 'From', value: analysis.from },
    { label: 'To', value: analysis.to },
    { label: 'Subject', value: analysis.subject },
    { label: 'Date', value: analysis.date ? mediumDate.format(analysis.date) : '' },
    { label: 'Return-Path', value: analysis.returnPath },
    { label: 'Reply-To', value: analysis.replyTo },
    { label: 'Message-ID', value: analysis.messageId },
  ].filter((row) => row.value);
  const arc = methodResult(analysis, 'arc');
  const signers = analysis.dkimSignatures
    .filter((signature) => signature.domain)
    .map((signature) => `${signature.domain}${signature.selector ? ` (s=${signature.selector})` : ''}`)
    .join(', ');
  const others = analysis.auth.filter((entry) => !entry.verified);
  return (
    <div className="mail-headers-analysis">
      {analysis.warnings.map((warning) => (
        <p key={warning} className="mail-headers-warning">
          {warning}
        </p>
      ))}
      {envelope.length > 0 && <ResultList label="Envelope" rows={envelope} />}
      <section aria-label="Authentication">
        <h3>
          Authentication
          {analysis.auth[0] && <span className="mail-headers-muted"> Checked by {analysis.auth[0].server}</span>}
        </h3>
        <ResultList
          label="Authentication results"
          rows={[
            { label: 'SPF', value: <ResultValue result={methodResult(analysis, 'spf')} /> },
            { label: 'DKIM', value: <ResultValue result={methodResult(analysis, 'dkim')} /> },
            { label: 'DMARC', value: <ResultValue result={methodResult(analysis, 'dmarc')} /> },
            ...(arc ? [{ label: 'ARC', value: <ResultValue result={arc} /> }] : []),
            ...(signers ? [{ label: 'Signed by', value: signers }] : []),
          ]}
        />
        {others.length > 0 && (
          <div className="mail-headers-others">
            <h4>Results from other servers (not verified)</h4>
            <ResultList
              label="Results from other servers"
              rows={others.flatMap((entry) =>
                entry.results.map((result) => ({
                  label: `${result.method.toUpperCase()} · ${entry.server || 'unknown server'}`,
                  value: <ResultValue result={result} />,
                })),
              )}
            />
          </div>
        )}
      </section>
      <section aria-label="Delivery path">
        <h3>
          Delivery path
          {analysis.totalDelay !== null && (
            <span className="mail-headers-muted"> Total {formatDelay(analysis.totalDelay)}</span>
          )}
        </h3>
        {analysis.hops.length === 0 ? (
          <p className="mail-headers-muted">The headers have no Received lines.</p>
        ) : (
          <HopTable hops={analysis.hops} />
        )}
      </section>
    </div>
  );
});

function statusOf(outcome: Outcome | null) {
  if (!outcome) return 'Ready';
  if (!outcome.ok) return 'Invalid input';
  const { analysis } = outcome;
  const parts = [countedWord(analysis.hops.length, 'hop')];
  if (analysis.totalDelay !== null) parts.push(`${formatDelay(analysis.totalDelay)} in transit`);
  const failed = failedChecks(analysis);
  const counted = analysis.auth.some((entry) => entry.verified);
  return (
    <span>
      {parts.join(' · ')}
      {failed.length > 0 ? (
        <span className="mail-headers-fail"> · {failed.join(', ')}</span>
      ) : counted ? (
        <span className="mail-headers-pass"> · No failed checks</span>
      ) : null}
    </span>
  );
}

const NO_TRANSPORT_HEADERS =
  'This message has no transport headers. Outlook keeps them only for messages that arrived over the internet.';

/** An opened message file, read in the mail worker; its headers replace the input. */
function useOpenedMessage(onHeaders: (text: string) => void) {
  const [opened, setOpened] = useState<ReadInput | null>(null);
  const { value, pending, failure } = useCoreTask(opened, READ_TASK);
  useEffect(() => {
    if (!opened || pending) return;
    if (failure) {
      notifications.error(failure === CORE_TIMED_OUT ? TIMED_OUT : UNREADABLE);
    } else if (value && !value.ok) {
      notifications.error(value.error);
    } else if (value?.ok) {
      const { headers } = value.message;
      if (headers.length === 0) notifications.error(NO_TRANSPORT_HEADERS);
      else onHeaders(headers.map((header) => `${header.name}: ${header.value}`).join('\n'));
    } else {
      return;
    }
    setOpened(null);
  }, [opened, value, pending, failure, onHeaders]);

  return async (file: File | undefined) => {
    if (!file) return;
    if (file.size > MAX_BYTES) {
      notifications.error(TOO_LARGE);
      return;
    }
    try {
      setOpened({ bytes: new Uint8Array(await file.arrayBuffer()), file });
    } catch {
      notifications.error('Could not read the file. Choose it again.');
    }
  };
}

export function EmailHeaderAnalyzer() {
  const [text, setText] = useState('');
  const open = useOpenedMessage(setText);
  const chooser = useFileChooser({
    accept: '.eml,.msg,.txt,message/rfc822,application/vnd.ms-outlook',
    onFiles: (files) => void open(files[0]),
  });
  const settled = useDebouncedValue(text, 150);
  const { value: outcome } = useCoreTask(settled.trim() === '' ? null : settled, ANALYZE_TASK);
  const inputId = useId();
  const analysis = outcome?.ok ? outcome.analysis : null;

  return (
    <ToolWorkspace
      id="email-headers"
      notice={outcome && !outcome.ok ? <NoticeBanner tone="error">{outcome.message}</NoticeBanner> : null}
      toolbar={
        <>
          <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
            Open file
          </ToolbarTextButton>
          {chooser.input}
          {analysis && <CopyButton value={() => report(analysis)} label="Copy report" />}
        </>
      }
      onFileDrop={(files) => void open(files[0])}
      first={
        <EditorPane
          title="Headers"
          labelFor={inputId}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}
        >
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea
              id={inputId}
              value={text}
              onChange={setText}
              placeholder="Paste the headers of an email, or open a .eml or .msg file"
              wrap="off"
            />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="Analysis">
          {analysis ? (
            <AnalysisView analysis={analysis} />
          ) : (
            <EmptyState
              icon={MailSearch}
              title="The delivery path appears here"
              hint="See each server the message passed through, the delay at each hop, and the SPF, DKIM, and DMARC results."
            />
          )}
        </EditorPane>
      }
      status={statusOf(outcome)}
      help={<ToolFaq items={EMAIL_HEADERS_FAQ} />}
    />
  );
}
