import { ScanText, X } from 'lucide-react';
import { useId, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import {
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { CharacterRows } from './CharacterRows';
import { withoutFlagged } from './characterTable';
import type { Inspection } from './inspection';
import { NormalizationRows, StatisticsRows } from './StatisticsRows';
import { flaggedWarning, INSPECTOR_FAQ, variantWarning } from './texts';
import { useInspection } from './useInspection';
import './stringInspector.css';

export function StringInspector() {
  const [text, setText] = useState('');
  const settled = useDebouncedValue(text);
  const inspection = useInspection(settled);
  const result = settled === '' ? null : inspection.value;
  const inputId = useId();
  const flagged = result !== null && result.table.flaggedCount > 0;

  const toolbar = (
    <>
      <CopyButton label="Copy stats" value={result ? JSON.stringify(result.statistics, null, 2) : ''} />
      {flagged && <CopyButton label="Copy without flagged characters" value={() => withoutFlagged(settled)} />}
    </>
  );

  return (
    <ToolWorkspace
      id="string-inspector"
      toolbar={toolbar}
      first={
        <EditorPane
          title="Text"
          labelFor={inputId}
          scroll={false}
          actions={text && <ToolbarTextButton icon={X} onClick={() => setText('')}>Clear</ToolbarTextButton>}
        >
          <CodeTextarea
            id={inputId}
            value={text}
            onChange={setText}
            placeholder="Paste text to count characters and find hidden ones"
          />
        </EditorPane>
      }
      second={
        <EditorPane title="Inspection">
          {result ? (
            <InspectionView text={settled} inspection={result} />
          ) : inspection.failure && settled !== '' ? (
            <p role="alert" className="inspector-failure">{inspection.failure}</p>
          ) : (
            <EmptyState icon={ScanText} title="Statistics appear here" hint="Hidden characters such as zero-width spaces are flagged." />
          )}
        </EditorPane>
      }
      status={inspection.pending && settled !== '' ? 'Inspecting…' : <Status inspection={result} />}
      help={<ToolFaq items={INSPECTOR_FAQ} />}
    />
  );
}

function InspectionView({ text, inspection }: { text: string; inspection: Inspection }) {
  const { statistics, table, forms, variants } = inspection;
  return (
    <div className="inspector">
      {table.flaggedCount > 0 && (
        <p className="inspector-warning" role="note">
          {flaggedWarning(table.flagged, table.flaggedCount)}
        </p>
      )}
      {variants.variants.length > 0 && (
        <p className="inspector-warning" role="note">
          {variantWarning(variants.variants)}
        </p>
      )}
      <StatisticsRows statistics={statistics} />
      <NormalizationRows text={text} forms={forms} variants={variants} />
      <CharacterRows table={table} />
    </div>
  );
}

function Status({ inspection }: { inspection: Inspection | null }) {
  if (!inspection) return <>Ready</>;
  const { statistics, table } = inspection;
  return (
    <>
      {countedWord(statistics.graphemes, 'character')} · {countedWord(statistics.bytes, 'byte')} ·{' '}
      {table.flaggedCount > 0 ? (
        <span className="inspector-status-flagged">{table.flaggedCount.toLocaleString()} flagged</span>
      ) : (
        <span className="inspector-status-clean">No hidden characters</span>
      )}
    </>
  );
}
