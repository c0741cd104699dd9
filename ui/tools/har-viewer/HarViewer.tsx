import { FileSearch, FolderOpen, Save, SearchX, X } from 'lucide-react';
import { useEffect, useId, useMemo, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { formatByteSize } from '../../lib/byteSize';
import { loadByteCodec, nativeBase64 } from '../../lib/base64';
import {
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  notifications,
  OptionSwitch,
  READ_FAILED_CHOOSE_AGAIN,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  useFileChooser,
  useFileDrop,
} from '../../widgets';
import { responseCopyText, type Base64Decoder } from './harBodies';
import { toCurl } from './harCurl';
import { filterRows, firstDirection, sortRows, type SortDirection, type SortKey } from './harFilter';
import { summaryLine } from './harFormat';
import { parseHar, TYPE_LABELS, type HarParse, type RequestType, type StatusClass } from './harModel';
import { sanitizedName, sanitizeHar, savedMessage } from './harSanitize';
import { HAR_VIEWER_FAQ } from './faq';
import { RequestDetails, type DetailsTab } from './RequestDetails';
import { RequestTable } from './RequestTable';
import './harViewer.css';

const PLACEHOLDER = 'Paste HAR JSON, or drop a .har file exported from the browser Network panel';
const STATUS_CHOICES: { value: StatusClass | ''; label: string }[] = [
  { value: '', label: 'All' },
  { value: '2xx', label: '2xx' },
  { value: '3xx', label: '3xx' },
  { value: '4xx', label: '4xx' },
  { value: '5xx', label: '5xx' },
  { value: 'failed', label: 'Failed' },
];

// The archive is read when the file is opened; its text is not kept, so a
// 100 MB file does not hold 100 MB more memory for as long as it is shown.
interface OpenedFile {
  name: string;
  size: number;
  parsed: HarParse;
}

const failedDecode: Base64Decoder = () => ({ ok: false, error: 'The Base64 decoder is not loaded yet.' });

function useBase64Decoder(): Base64Decoder {
  const native = useMemo(() => nativeBase64(), []);
  const [decode, setDecode] = useState<Base64Decoder>(() => (native ? native.decode : failedDecode));
  useEffect(() => {
    if (native) return;
    let live = true;
    loadByteCodec()
      .then((codec) => live && setDecode(() => (text: string) => codec.decodeBase64(text)))
      .catch((error) => console.error('Failed to load the Base64 decoder:', error));
    return () => {
      live = false;
    };
  }, [native]);
  return decode;
}

export function HarViewer() {
  const [pasted, setPasted] = useState('');
  const [file, setFile] = useState<OpenedFile | null>(null);
  const [filterText, setFilterText] = useState('');
  const [method, setMethod] = useState('');
  const [status, setStatus] = useState<StatusClass | ''>('');
  const [type, setType] = useState<RequestType | ''>('');
  const [sortKey, setSortKey] = useState<SortKey>('start');
  const [direction, setDirection] = useState<SortDirection>('asc');
  const [selected, setSelected] = useState<number | null>(null);
  const [tab, setTab] = useState<DetailsTab>('headers');
  const [removeBodies, setRemoveBodies] = useState(false);
  const settledText = useDebouncedValue(pasted, 250);
  const settledFilter = useDebouncedValue(filterText, 150);
  const decode = useBase64Decoder();
  const pasteId = useId();

  const parsedPaste = useMemo(() => (file || settledText.trim() === '' ? null : parseHar(settledText)), [settledText, file]);
  const parsed = file ? file.parsed : parsedPaste;
  useEffect(() => setSelected(null), [parsed]);

  const archive = parsed?.ok ? parsed : null;
  const methods = useMemo(() => (archive ? [...new Set(archive.rows.map((row) => row.method))].sort() : []), [archive]);
  const shownRows = useMemo(() => {
    if (!archive) return [];
    const filtered = filterRows(archive.rows, { text: settledFilter, method, status, type });
    return sortRows(filtered, sortKey, direction);
  }, [archive, settledFilter, method, status, type, sortKey, direction]);
  const selectedRow = archive?.rows.find((row) => row.index === selected) ?? null;

  const openFile = async (chosen: File | undefined) => {
    if (!chosen) return;
    try {
      // The bytes decoded in one call: about twice as fast as File.text() in Chromium,
      // with the same result (UTF-8, a byte order mark dropped, bad bytes as U+FFFD).
      const text = new TextDecoder().decode(await chosen.arrayBuffer());
      setFile({ name: chosen.name, size: chosen.size, parsed: parseHar(text) });
    } catch (error) {
      console.error('Failed to read the HAR file:', error);
      notifications.error(READ_FAILED_CHOOSE_AGAIN);
    }
  };
  const chooser = useFileChooser({ accept: '.har,.json,application/json', onFiles: ([chosen]) => void openFile(chosen) });
  const drop = useFileDrop(([dropped]) => void openFile(dropped));

  const clear = () => {
    setPasted('');
    setFile(null);
  };

  const onSort = (key: SortKey) => {
    if (key === sortKey) setDirection(direction === 'asc' ? 'desc' : 'asc');
    else {
      setSortKey(key);
      setDirection(firstDirection(key));
    }
  };

  const save = async () => {
    if (!archive) return;
    const { archive: clean, redacted } = sanitizeHar(archive.archive, { removeResponseBodies: removeBodies });
    const name = sanitizedName(file?.name ?? null);
    try {
      const saved = await saveBlob(new Blob([JSON.stringify(clean, null, 2)], { type: 'application/json' }), name);
      if (saved) notifications.success(savedMessage(name, redacted));
    } catch (error) {
      notifications.error(error instanceof Error && error.message ? error.message : 'Unable to save the file.');
    }
  };

  const toolbar = (
    <>
      <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
        Open file
      </ToolbarTextButton>
      {chooser.input}
      <OptionSwitch label="Remove response bodies" checked={removeBodies} onCheckedChange={setRemoveBodies} />
      <ToolbarTextButton icon={Save} onClick={() => void save()} disabled={!archive}>
        Save sanitized HAR
      </ToolbarTextButton>
    </>
  );

  const filters = archive && (
    <div className="har-filters">
      <input
        className="form-field har-filter-text"
        aria-label="Filter requests"
        placeholder="Filter by URL, status, or MIME type"
        value={filterText}
        onChange={(event) => setFilterText(event.target.value)}
      />
      <label>
        Method
        <select className="form-field" aria-label="Method" value={method} onChange={(event) => setMethod(event.target.value)}>
          <option value="">All</option>
          {methods.map((name) => (
            <option key={name} value={name}>
              {name}
            </option>
          ))}
        </select>
      </label>
      <label>
        Status
        <select className="form-field" aria-label="Status" value={status} onChange={(event) => setStatus(event.target.value as StatusClass | '')}>
          {STATUS_CHOICES.map((choice) => (
            <option key={choice.value} value={choice.value}>
              {choice.label}
            </option>
          ))}
        </select>
      </label>
      <label>
        Type
        <select className="form-field" aria-label="Type" value={type} onChange={(event) => setType(event.target.value as RequestType | '')}>
          <option value="">All</option>
          {(Object.keys(TYPE_LABELS) as RequestType[]).map((key) => (
            <option key={key} value={key}>
              {TYPE_LABELS[key]}
            </option>
          ))}
        </select>
      </label>
    </div>
  );

  const notice = parsed && (parsed.ok ? <NoticeBanner>{summaryLine(parsed.summary)}</NoticeBanner> : <NoticeBanner tone="error">{parsed.message}</NoticeBanner>);

  const firstBody = archive ? (
    shownRows.length > 0 ? (
      <RequestTable
        rows={shownRows}
        summary={archive.summary}
        sortKey={sortKey}
        direction={direction}
        onSort={onSort}
        selected={selected}
        onSelect={setSelected}
      />
    ) : (
      <EmptyState icon={SearchX} title="No requests match" hint="Change the filters to see more requests." />
    )
  ) : file ? (
    <EmptyState icon={FileSearch} title="The file is not a valid HAR file" hint="Open another file, or select Clear." />
  ) : (
    <CodeTextarea id={pasteId} value={pasted} onChange={setPasted} placeholder={PLACEHOLDER} wrap="off" />
  );

  const detailsActions = (
    <>
      <CopyButton value={() => (selectedRow ? toCurl(selectedRow.entry) : '')} label="Copy as cURL" />
      <CopyButton value={() => selectedRow?.url ?? ''} label="Copy URL" />
      <CopyButton
        value={() => (selectedRow ? responseCopyText(selectedRow.entry, decode) : '')}
        label="Copy response"
        accessibleName="Copy response body"
      />
    </>
  );

  return (
    <ToolWorkspace
      id="har-viewer"
      toolbar={toolbar}
      secondaryToolbar={filters || undefined}
      notice={notice}
      first={
        <EditorPane
          title={archive ? 'Requests' : 'HAR'}
          labelFor={archive || file ? undefined : pasteId}
          scroll={false}
          actions={(pasted || file) && <ToolbarTextButton icon={X} onClick={clear}>Clear</ToolbarTextButton>}
        >
          <div className="har-first" data-dragging={drop.dragging || undefined} {...drop.dropHandlers}>
            {file && (
              <div className="har-file-line">
                {file.name} · {formatByteSize(file.size)}
              </div>
            )}
            {firstBody}
          </div>
        </EditorPane>
      }
      second={
        <EditorPane title="Details" scroll={false} actions={selectedRow && detailsActions}>
          {!archive ? (
            <EmptyState icon={FileSearch} title="Request details appear here" hint="Open a .har file or paste HAR JSON." />
          ) : !selectedRow ? (
            <EmptyState icon={FileSearch} title="Select a request" hint="Select a row to see its headers, body, and timings." />
          ) : (
            <RequestDetails row={selectedRow} tab={tab} onTab={setTab} decode={decode} />
          )}
        </EditorPane>
      }
      status={parsed && !parsed.ok ? 'Invalid input' : archive ? `Showing ${shownRows.length.toLocaleString()} of ${archive.rows.length.toLocaleString()} requests` : 'Ready'}
      help={<ToolFaq items={HAR_VIEWER_FAQ} />}
    />
  );
}
