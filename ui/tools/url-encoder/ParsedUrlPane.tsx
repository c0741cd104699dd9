import { Link2, Plus, Trash2 } from 'lucide-react';
import { useId } from 'react';
import { CopyButton, EmptyState, ResultList, ToolbarTextButton } from '../../widgets';
import { SAMPLE_URL, rebuildUrl, type ParsedUrl, type UrlParameter } from './parsedUrl';

const PART_ROWS: readonly { label: string; key: keyof ParsedUrl; always: boolean }[] = [
  { label: 'Protocol', key: 'protocol', always: true },
  { label: 'Username', key: 'username', always: false },
  { label: 'Password', key: 'password', always: false },
  { label: 'Host', key: 'hostname', always: true },
  { label: 'Port', key: 'port', always: false },
  { label: 'Path', key: 'pathname', always: true },
  { label: 'Hash', key: 'hash', always: false },
];

export interface ParsedUrlPaneProps {
  url: ParsedUrl | null;
  onParamsChange: (params: UrlParameter[]) => void;
}

/** The parts of a parsed URL, its editable query parameters and the URL rebuilt from them. */
export function ParsedUrlPane({ url, onParamsChange }: ParsedUrlPaneProps) {
  const rebuiltId = useId();
  if (!url) {
    return <EmptyState icon={Link2} title="URL parts appear here" hint={`Paste a full URL, such as ${SAMPLE_URL}?q=1.`} />;
  }
  const rebuilt = rebuildUrl(url);
  const change = (index: number, part: Partial<UrlParameter>) =>
    onParamsChange(url.params.map((param, at) => (at === index ? { ...param, ...part } : param)));
  return (
    <div className="url-parts">
      <ResultList
        label="URL parts"
        rows={PART_ROWS.filter((row) => row.always || url[row.key] !== '').map((row) => ({
          label: row.label,
          value: url[row.key] as string,
          extra: <CopyButton value={url[row.key] as string} label={`Copy ${row.label.toLowerCase()}`} iconOnly />,
        }))}
      />
      <div className="url-params-header">
        <span>Query parameters ({url.params.length})</span>
        <ToolbarTextButton icon={Plus} onClick={() => onParamsChange([...url.params, { key: '', value: '' }])}>
          Add parameter
        </ToolbarTextButton>
      </div>
      {url.params.map((param, index) => (
        <div className="url-param" key={index}>
          <input
            className="url-param-field"
            aria-label={`Parameter ${index + 1} name`}
            placeholder="name"
            value={param.key}
            onChange={(event) => change(index, { key: event.target.value })}
          />
          <input
            className="url-param-field"
            aria-label={`Parameter ${index + 1} value`}
            placeholder="value"
            value={param.value}
            onChange={(event) => change(index, { value: event.target.value })}
          />
          <button
            type="button"
            className="toolbar-text-button"
            aria-label={`Remove parameter ${index + 1}`}
            title={`Remove parameter ${index + 1}`}
            onClick={() => onParamsChange(url.params.filter((_, at) => at !== index))}
          >
            <Trash2 size={14} aria-hidden="true" />
          </button>
        </div>
      ))}
      <div className="url-rebuilt">
        <div className="url-params-header">
          <label htmlFor={rebuiltId}>Rebuilt URL</label>
          <CopyButton value={rebuilt} label="Copy URL" />
        </div>
        <textarea
          id={rebuiltId}
          className="url-rebuilt-box"
          readOnly
          rows={Math.max(1, Math.ceil(rebuilt.length / 64))}
          value={rebuilt}
        />
      </div>
    </div>
  );
}
