// The "Differences" body of each view, rows rendered windowed. Word and character
// items are worked out only for the detail blocks in sight.
import { useMemo } from 'react';
import { EmptyState } from '../../widgets';
import type { CompareOptions, Comparison } from './comparison';
import { charDiff, wordDiff, type InlineItem } from './inlineDiff';
import { detailRows, lineRows, patchRows, type DetailEntry, type View, type ViewRows } from './rows';
import type { TextCompareCore } from './textCompareCore';
import { WindowedRows } from './WindowedRows';

const LINE_HEIGHT = 20;
const DETAIL_HEIGHT = 48;

export function viewRows(comparison: Comparison, view: View): ViewRows<unknown> {
  if (view === 'line') return lineRows(comparison);
  if (view === 'unified') return patchRows(comparison);
  return detailRows(comparison);
}

interface DiffBodyProps {
  view: View;
  rows: ViewRows<unknown>;
  selected: number;
  centreKey: number;
  core: TextCompareCore | null;
  options: CompareOptions;
}

function detailItems(core: TextCompareCore | null, detail: DetailEntry, view: View, options: CompareOptions): InlineItem[] {
  const { entry } = detail;
  if (entry.type === 'added') return [{ type: 'added', value: entry.content }];
  if (entry.type === 'removed') return [{ type: 'removed', value: entry.content }];
  const oldLine = entry.oldContent ?? '';
  if (!core) return [{ type: 'removed', value: oldLine }, { type: 'added', value: entry.content }];
  return view === 'word' ? wordDiff(core, oldLine, entry.content, options) : charDiff(core, oldLine, entry.content);
}

function DetailBlock(props: { detail: DetailEntry; view: View; core: TextCompareCore | null; options: CompareOptions; outlined: boolean }) {
  const { detail, view, core, options, outlined } = props;
  const items = useMemo(() => detailItems(core, detail, view, options), [core, detail, view, options]);
  return (
    <div className="text-compare-detail" role="listitem" data-outlined={outlined || undefined} style={{ height: DETAIL_HEIGHT }}>
      <div className="text-compare-detail-label">{detail.label}</div>
      <div className="text-compare-detail-items">
        {items.map((item, i) => (
          <span key={i} className={`text-compare-item-${item.type}`}>
            {item.value === '' ? ' ' : item.value}
          </span>
        ))}
      </div>
    </div>
  );
}

function patchTone(line: string, index: number): string {
  if (index < 2) return 'header';
  if (line.startsWith('@@')) return 'hunk';
  if (line.startsWith('+')) return 'added';
  if (line.startsWith('-')) return 'removed';
  return 'plain';
}

export function DiffBody({ view, rows, selected, centreKey, core, options }: DiffBodyProps) {
  const outlined = (index: number) => rows.changeOf[index] === selected && selected >= 0;
  if (rows.rows.length === 0) {
    const hint =
      view === 'unified'
        ? 'The texts are identical.'
        : view === 'word'
          ? 'No word-level changes were found.'
          : 'No character-level changes were found.';
    return <EmptyState title="No differences" hint={hint} />;
  }
  const common = { count: rows.rows.length, centreRow: rows.startRows[selected], centreKey, label: 'Differences' };
  if (view === 'word' || view === 'character') {
    const details = rows.rows as DetailEntry[];
    return (
      <WindowedRows
        {...common}
        rowHeight={DETAIL_HEIGHT}
        renderRow={(i) => <DetailBlock key={details[i].key} detail={details[i]} view={view} core={core} options={options} outlined={outlined(i)} />}
      />
    );
  }
  if (view === 'unified') {
    const lines = rows.rows as string[];
    return (
      <WindowedRows
        {...common}
        rowHeight={LINE_HEIGHT}
        renderRow={(i) => (
          <div key={i} role="listitem" className={`text-compare-row text-compare-patch-${patchTone(lines[i], i)}`} data-outlined={outlined(i) || undefined}>
            {lines[i] === '' ? ' ' : lines[i]}
          </div>
        )}
      />
    );
  }
  const lines = rows.rows as ReturnType<typeof lineRows>['rows'];
  return (
    <WindowedRows
      {...common}
      rowHeight={LINE_HEIGHT}
      renderRow={(i) => {
        const row = lines[i];
        return (
          <div key={i} role="listitem" className={`text-compare-row text-compare-line-${row.tone}`} data-outlined={outlined(i) || undefined}>
            <span className="text-compare-number">{row.number}</span>
            <span className="text-compare-mark">{row.mark}</span>
            <span className="text-compare-text">{row.text}</span>
          </div>
        );
      }}
    />
  );
}
