// The details of one request: six tabs over the archived entry.
import { useMemo } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import { ChoiceTabs } from '../../widgets';
import { requestBody, responseBody, type Base64Decoder } from './harBodies';
import { formatDuration } from './harFormat';
import { isObject, numberOr, textOf, type Json, type RequestRow } from './harModel';

export type DetailsTab = 'headers' | 'query' | 'cookies' | 'request' | 'response' | 'timings';

const TABS = [
  { value: 'headers', label: 'Headers' },
  { value: 'query', label: 'Query' },
  { value: 'cookies', label: 'Cookies' },
  { value: 'request', label: 'Request' },
  { value: 'response', label: 'Response' },
  { value: 'timings', label: 'Timings' },
] as const;

export const BODY_LIMIT = 200_000;

interface Pair {
  name: string;
  value: string;
}

function pairs(list: unknown): Pair[] {
  return Array.isArray(list) ? list.filter(isObject).map((item) => ({ name: textOf(item.name), value: textOf(item.value) })) : [];
}

function NameValueTable({ title, items, empty }: { title: string; items: Pair[]; empty: string }) {
  return (
    <section className="har-section">
      <h3>
        {title} ({items.length})
      </h3>
      {items.length === 0 ? (
        <p className="har-empty">{empty}</p>
      ) : (
        <table className="har-pairs" aria-label={title}>
          <tbody>
            {items.map((item, i) => (
              <tr key={i}>
                <th scope="row">{item.name}</th>
                <td>{item.value}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </section>
  );
}

/** A text body under its type line, cut at 200,000 characters. */
function TextBody({ mimeType, text, json }: { mimeType: string; text: string; json: boolean }) {
  const long = text.length > BODY_LIMIT;
  return (
    <>
      <p className="har-body-type">
        {mimeType || 'No MIME type'}
        {json && ' · JSON, formatted'}
      </p>
      <pre className="har-body">{long ? text.slice(0, BODY_LIMIT) : text}</pre>
      {long && <p className="har-empty">The body is long. The first 200,000 characters show. Copy it to get all of it.</p>}
    </>
  );
}

function queryOf(entry: Json): Pair[] {
  const list = entry.request.queryString;
  if (Array.isArray(list) && list.length > 0) return pairs(list);
  try {
    return [...new URL(textOf(entry.request.url)).searchParams].map(([name, value]) => ({ name, value }));
  } catch {
    return [];
  }
}

const PHASES = [
  ['blocked', 'Blocked'],
  ['dns', 'DNS lookup'],
  ['connect', 'Connect'],
  ['ssl', 'TLS'],
  ['send', 'Send'],
  ['wait', 'Wait (TTFB)'],
  ['receive', 'Receive'],
] as const;

function Timings({ entry, row }: { entry: Json; row: RequestRow }) {
  const timings = isObject(entry.timings) ? entry.timings : {};
  const value = (key: string) => numberOr(timings[key], -1);
  const scale = PHASES.filter(([key]) => key !== 'ssl').reduce((sum, [key]) => sum + Math.max(value(key), 0), 0) || 1;
  let offset = 0;
  let connectEnd = 0;
  const bars = PHASES.map(([key, label]) => {
    const ms = value(key);
    const applies = ms >= 0;
    let left: number;
    if (key === 'ssl') {
      // TLS is part of the connect time: its bar ends where Connect ends.
      left = Math.max(connectEnd - Math.max(ms, 0), 0);
    } else {
      left = offset;
      offset += Math.max(ms, 0);
      if (key === 'connect') connectEnd = offset;
    }
    return { key, label, ms, applies, left: (left / scale) * 100, width: Math.max((Math.max(ms, 0) / scale) * 100, 0.5) };
  });
  return (
    <table className="har-timings" aria-label="Timings">
      <tbody>
        {bars.map((bar) => (
          <tr key={bar.key}>
            <th scope="row">{bar.label}</th>
            <td className="har-timing-value">{bar.applies ? formatDuration(bar.ms) : 'n/a'}</td>
            <td className="har-timing-track">
              {bar.applies && <div className="har-timing-bar" style={{ left: `${Math.min(bar.left, 99.5)}%`, width: `${Math.min(bar.width, 100 - Math.min(bar.left, 99.5))}%` }} />}
            </td>
          </tr>
        ))}
        <tr>
          <th scope="row">Total</th>
          <td className="har-timing-value">{formatDuration(row.time)}</td>
          <td />
        </tr>
      </tbody>
    </table>
  );
}

function HeadersTab({ entry, row }: { entry: Json; row: RequestRow }) {
  const response = isObject(entry.response) ? entry.response : {};
  const status = row.statusClass === 'failed' ? `Failed${row.error ? `: ${row.error}` : ''}` : `${row.status} ${row.statusText}`.trim();
  const facts: Pair[] = [
    { name: 'URL', value: row.url },
    { name: 'Status', value: status },
    ...(textOf(entry.request.httpVersion) ? [{ name: 'Protocol', value: textOf(entry.request.httpVersion) }] : []),
    ...(textOf(entry.serverIPAddress) ? [{ name: 'Remote address', value: textOf(entry.serverIPAddress) }] : []),
  ];
  return (
    <>
      <dl className="har-facts">
        {facts.map((fact) => (
          <div key={fact.name}>
            <dt>{fact.name}</dt>
            <dd>{fact.value}</dd>
          </div>
        ))}
      </dl>
      <NameValueTable title="Request headers" items={pairs(entry.request.headers)} empty="The request has no headers." />
      <NameValueTable title="Response headers" items={pairs(response.headers)} empty="The response has no headers." />
    </>
  );
}

function RequestTab({ entry }: { entry: Json }) {
  const body = useMemo(() => requestBody(entry), [entry]);
  if (body.kind === 'none') return <p className="har-empty">The request has no body.</p>;
  if (body.kind === 'form') {
    return (
      <NameValueTable
        title={`Form data${body.mimeType ? ` (${body.mimeType})` : ''}`}
        items={body.params}
        empty="The form has no fields."
      />
    );
  }
  return <TextBody mimeType={body.mimeType} text={body.text} json={body.json} />;
}

function ResponseTab({ entry, row, decode }: { entry: Json; row: RequestRow; decode: Base64Decoder }) {
  const body = useMemo(() => responseBody(entry, decode), [entry, decode]);
  switch (body.kind) {
    case 'none':
      return <p className="har-empty">The HAR has no response body for this request. Some browsers leave out bodies when they export.</p>;
    case 'image':
      return (
        <>
          <p className="har-body-type">
            {body.mimeType} · {body.size < 0 ? '?' : formatByteSize(body.size)}
          </p>
          <div className="har-checkerboard">
            <img src={body.dataUrl} alt={`Response image from ${row.url}`} />
          </div>
        </>
      );
    case 'binary':
      return (
        <p className="har-empty">
          The body is binary data ({body.mimeType || 'unknown type'}, {body.size < 0 ? '?' : formatByteSize(body.size)}). Copy response gives
          the Base64 text.
        </p>
      );
    default:
      return <TextBody mimeType={body.mimeType} text={body.text} json={body.json} />;
  }
}

export function RequestDetails({
  row,
  tab,
  onTab,
  decode,
}: {
  row: RequestRow;
  tab: DetailsTab;
  onTab: (tab: DetailsTab) => void;
  decode: Base64Decoder;
}) {
  const entry = row.entry;
  const response = isObject(entry.response) ? entry.response : {};
  return (
    <div className="har-details">
      <ChoiceTabs label="Request details" choices={TABS} value={tab} onChange={onTab} />
      <div className="har-details-body">
        {tab === 'headers' && <HeadersTab entry={entry} row={row} />}
        {tab === 'query' && <NameValueTable title="Query parameters" items={queryOf(entry)} empty="The URL has no query parameters." />}
        {tab === 'cookies' && (
          <>
            <NameValueTable title="Request cookies" items={pairs(entry.request.cookies)} empty="The request sent no cookies." />
            <NameValueTable title="Response cookies" items={pairs(response.cookies)} empty="The response set no cookies." />
          </>
        )}
        {tab === 'request' && <RequestTab entry={entry} />}
        {tab === 'response' && <ResponseTab entry={entry} row={row} decode={decode} />}
        {tab === 'timings' && <Timings entry={entry} row={row} />}
      </div>
    </div>
  );
}
