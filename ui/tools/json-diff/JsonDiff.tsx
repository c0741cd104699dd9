import { ArrowLeftRight, FileDiff } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  OptionSwitch,
  StackedInputs,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type Choice,
} from '../../widgets';
import { DIFF_TASK, KIND_MASKS, type DiffInput } from './diffTask';
import { JSON_DIFF_FAQ } from './faq';
import { ROW_LIMIT, type ChangeRow, type DiffOptions } from './jsonDiffCore';
import type { Side } from './readSides';
import './jsonDiff.css';

type Mode = 'index' | 'key';
type Filter = 'all' | 'added' | 'removed' | 'changed' | 'type';

const MODES: readonly Choice<Mode>[] = [
  { value: 'index', label: 'By index' },
  { value: 'key', label: 'By key' },
];
const KINDS = [
  { filter: 'added', label: 'Added', marker: '+', tone: 'success' },
  { filter: 'removed', label: 'Removed', marker: '-', tone: 'danger' },
  { filter: 'changed', label: 'Changed', marker: '~', tone: 'warning' },
  { filter: 'type', label: 'Type changed', marker: '!', tone: 'warning' },
] as const;
const MASKS: Record<Filter, (typeof KIND_MASKS)[number]> = { all: KIND_MASKS[0], added: 1, removed: 2, changed: 4, type: 8 };

function ChangeItem({ row }: { row: ChangeRow }) {
  const kind = KINDS[row.kind];
  return (
    <li className="json-diff-change">
      <span className={`json-diff-marker json-diff-${kind.tone}`} aria-label={kind.label} role="img">
        {kind.marker}
      </span>
      <span className="json-diff-path">{row.path}</span>
      <span className="json-diff-values">
        {row.old !== undefined && (
          <span className="json-diff-old">
            {row.kind === 3 ? `${row.oldType} ` : ''}
            {row.old}
          </span>
        )}
        {row.old !== undefined && row.new !== undefined && ' → '}
        {row.new !== undefined && (
          <span className="json-diff-new">
            {row.kind === 3 ? `${row.newType} ` : ''}
            {row.new}
          </span>
        )}
      </span>
    </li>
  );
}

const formatName = (side: Side | null) => (side?.ok ? side.format.toUpperCase() : '');

export function JsonDiff() {
  const [original, setOriginal] = useState('');
  const [modified, setModified] = useState('');
  const [mode, setMode] = useState<Mode>('index');
  const [matchKey, setMatchKey] = useState('id');
  const [ignoreOrder, setIgnoreOrder] = useState(false);
  const [ignoreWhitespace, setIgnoreWhitespace] = useState(false);
  const [filter, setFilter] = useState<Filter>('all');
  const a = useDebouncedValue(original);
  const b = useDebouncedValue(modified);
  const key = useDebouncedValue(matchKey);
  const input = useMemo<DiffInput | null>(() => {
    if (a.trim() === '' && b.trim() === '') return null;
    const options: DiffOptions = { byKey: mode === 'key', matchKey: key, ignoreOrder, ignoreWhitespace };
    return { original: a, modified: b, options };
  }, [a, b, mode, key, ignoreOrder, ignoreWhitespace]);
  const { value: outcome, failure } = useCoreTask(input, DIFF_TASK);
  const shown = input ? outcome : null;
  const summary = shown?.summary ?? null;
  const total = summary ? summary.counts.reduce((sum, n) => sum + n, 0) : 0;
  const chosen: Filter = filter !== 'all' && summary && summary.counts[KINDS.findIndex((k) => k.filter === filter)] === 0 ? 'all' : filter;
  const listed = useMemo(() => (summary && shown ? shown.core.rows(summary.handle, MASKS[chosen]) : null), [summary, shown, chosen]);

  const [sideA, sideB] = shown?.sides ?? [null, null];
  const errors = [sideA && !sideA.ok ? `Original: ${sideA.error}` : null, sideB && !sideB.ok ? `Modified: ${sideB.error}` : null].filter(
    (text): text is string => text !== null,
  );
  const notices = summary?.notices ?? [];
  const formats = sideA?.ok && sideB?.ok ? (sideA.format === sideB.format ? formatName(sideA) : `${formatName(sideA)} and ${formatName(sideB)}`) : '';
  const status = !shown
    ? 'Ready'
    : errors.length > 0 || failure
      ? [formats, 'Invalid input'].filter(Boolean).join(' · ')
      : summary
        ? `${formats} · ${
            total === 0
              ? 'No differences'
              : `${summary.counts[0].toLocaleString()} added · ${summary.counts[1].toLocaleString()} removed · ${summary.counts[2].toLocaleString()} changed · ${summary.counts[3].toLocaleString()} type changed`
          }`
        : 'Ready';

  const filters: Choice<Filter>[] = summary
    ? [
        { value: 'all', label: `All ${total.toLocaleString()}` },
        ...KINDS.map((k, i) => ({ value: k.filter as Filter, label: `${k.label} ${summary.counts[i].toLocaleString()}`, disabled: summary.counts[i] === 0 })),
      ]
    : [];

  const toolbar = (
    <>
      <ChoiceTabs label="Array items" choices={MODES} value={mode} onChange={setMode} />
      {mode === 'key' && (
        <input className="json-diff-key toolbar-field" aria-label="Match key" placeholder="id" value={matchKey} onChange={(event) => setMatchKey(event.target.value)} />
      )}
      <OptionSwitch label="Ignore order" checked={ignoreOrder} onCheckedChange={setIgnoreOrder} />
      <OptionSwitch label="Ignore whitespace" checked={ignoreWhitespace} onCheckedChange={setIgnoreWhitespace} />
      <ToolbarTextButton
        icon={ArrowLeftRight}
        disabled={original === '' && modified === ''}
        onClick={() => {
          setOriginal(modified);
          setModified(original);
        }}
      >
        Swap
      </ToolbarTextButton>
    </>
  );

  const actions = summary && total > 0 && shown && (
    <>
      <CopyButton label="Copy changes" value={() => shown.core.changesText(summary.handle, MASKS[chosen])} />
      <CopyButton label="Copy JSON Patch" value={() => shown.core.patchText(summary.handle)} />
    </>
  );

  let body;
  if (failure) body = <EmptyState icon={FileDiff} title="Enter two documents to compare" hint={failure} />;
  else if (!summary) body = <EmptyState icon={FileDiff} title="Enter two documents to compare" hint="Changes appear here as you type." />;
  else if (total === 0) body = <EmptyState icon={FileDiff} title="No differences" hint="The two documents have the same values." />;
  else
    body = (
      <>
        <ul className="json-diff-list" aria-label="Changes">
          {listed?.rows.map((row, i) => <ChangeItem key={i} row={row} />)}
        </ul>
        {listed && listed.total > ROW_LIMIT && (
          <p className="json-diff-more">
            Showing the first {ROW_LIMIT.toLocaleString()} of {listed.total.toLocaleString()} changes. Use Copy changes to get all of them.
          </p>
        )}
      </>
    );

  return (
    <ToolWorkspace
      id="json-diff"
      toolbar={toolbar}
      secondaryToolbar={summary && total > 0 ? <ChoiceTabs label="Show changes" choices={filters} value={chosen} onChange={setFilter} /> : undefined}
      notice={
        errors.length + notices.length > 0 ? (
          <div className="json-diff-notices">
            {errors.length > 0 && (
              <NoticeBanner tone="error">
                {errors.map((text) => (
                  <div key={text}>{text}</div>
                ))}
              </NoticeBanner>
            )}
            {notices.map((text) => (
              <NoticeBanner key={text} tone="neutral">
                {text}
              </NoticeBanner>
            ))}
          </div>
        ) : undefined
      }
      first={
        <StackedInputs
          id="json-diff"
          label="Resize original and modified"
          inputs={[
            { title: 'Original', value: original, onChange: setOriginal, placeholder: 'Paste the original JSON or YAML' },
            { title: 'Modified', value: modified, onChange: setModified, placeholder: 'Paste the modified JSON or YAML' },
          ]}
        />
      }
      second={
        <EditorPane title="Changes" actions={actions}>
          {body}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={JSON_DIFF_FAQ} />}
    />
  );
}
