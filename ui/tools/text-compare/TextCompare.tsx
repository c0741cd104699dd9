import { ArrowLeftRight, ChevronDown, ChevronUp, GitCompare } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CopyButton,
  EditorPane,
  EmptyState,
  OptionSwitch,
  StackedInputs,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type Choice,
} from '../../widgets';
import { COMPARE_TASK } from './compareTask';
import { statsText, type CompareInput, type CompareOptions, type Comparison } from './comparison';
import { DiffBody, viewRows } from './DiffBody';
import { TEXT_COMPARE_FAQ } from './faq';
import type { View } from './rows';
import { usePageTextCompareCore } from './usePageTextCompareCore';
import './textCompare.css';

const VIEWS: readonly Choice<View>[] = [
  { value: 'line', label: 'Line' },
  { value: 'word', label: 'Word' },
  { value: 'character', label: 'Character' },
  { value: 'unified', label: 'Unified' },
];

const lineCount = (text: string) =>
  text === '' ? undefined : <span className="text-compare-count">{countedWord(text.split('\n').length, 'line')}</span>;

function statusOf(comparison: Comparison) {
  const { counts } = comparison;
  return (
    <span className="text-compare-status">
      {comparison.identical ? <span className="text-compare-identical">Identical</span> : <span>Different</span>}
      <span>{comparison.similarity.toLocaleString()}% similar</span>
      <span>
        {counts.added.toLocaleString()} added · {counts.removed.toLocaleString()} removed · {counts.modified.toLocaleString()} modified
      </span>
    </span>
  );
}

export function TextCompare() {
  const [original, setOriginal] = useState('');
  const [modified, setModified] = useState('');
  const [options, setOptions] = useState<CompareOptions>({ ignoreWhitespace: false, ignoreCase: false });
  const [view, setView] = useState<View>('line');
  const [selected, setSelected] = useState(0);
  const [centreKey, setCentreKey] = useState(0);
  const debouncedOriginal = useDebouncedValue(original);
  const debouncedModified = useDebouncedValue(modified);
  const input = useMemo<CompareInput | null>(
    () =>
      debouncedOriginal === '' && debouncedModified === '' ? null : { original: debouncedOriginal, modified: debouncedModified, options },
    [debouncedOriginal, debouncedModified, options],
  );
  const { value, failure } = useCoreTask(input, COMPARE_TASK);
  const comparison = input && !failure ? value : null;
  const pageCore = usePageTextCompareCore();
  const rows = useMemo(() => (comparison ? viewRows(comparison, view) : null), [comparison, view]);
  const changes = comparison ? comparison.changeStarts.length : 0;

  // A new result starts again at its first change.
  useEffect(() => setSelected(0), [comparison]);
  const current = Math.min(selected, Math.max(0, changes - 1));
  const move = (step: number) => {
    setSelected((current + step + changes) % changes);
    setCentreKey((key) => key + 1);
  };

  const swap = () => {
    setOriginal(modified);
    setModified(original);
  };
  const toolbar = (
    <>
      <ChoiceTabs label="Diff view" choices={VIEWS} value={view} onChange={setView} />
      <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={original === '' && modified === ''}>
        Swap
      </ToolbarTextButton>
      <OptionSwitch
        label="Ignore whitespace"
        checked={options.ignoreWhitespace}
        onCheckedChange={(ignoreWhitespace) => setOptions({ ...options, ignoreWhitespace })}
      />
      <OptionSwitch label="Ignore case" checked={options.ignoreCase} onCheckedChange={(ignoreCase) => setOptions({ ...options, ignoreCase })} />
    </>
  );

  const actions = comparison && (
    <>
      {changes > 0 && (
        <>
          <span className="text-compare-count">
            Change {(current + 1).toLocaleString()} of {changes.toLocaleString()}
          </span>
          <ToolbarTextButton icon={ChevronUp} aria-label="Previous change" title="Previous change" onClick={() => move(-1)} />
          <ToolbarTextButton icon={ChevronDown} aria-label="Next change" title="Next change" onClick={() => move(1)} />
        </>
      )}
      {view === 'unified' && comparison.patch.length > 0 && <CopyButton label="Copy patch" value={() => comparison.patch.join('\n')} />}
      <CopyButton label="Copy stats" value={() => statsText(comparison, debouncedOriginal, debouncedModified)} />
    </>
  );

  return (
    <ToolWorkspace
      id="text-compare"
      toolbar={toolbar}
      first={
        <StackedInputs
          id="text-compare"
          label="Resize original and modified"
          inputs={[
            { title: 'Original', value: original, onChange: setOriginal, placeholder: 'Enter original text...', info: lineCount(original) },
            { title: 'Modified', value: modified, onChange: setModified, placeholder: 'Enter modified text...', info: lineCount(modified) },
          ]}
        />
      }
      second={
        <EditorPane title="Differences" scroll={false} actions={actions}>
          {failure ? (
            <EmptyState icon={GitCompare} title="Enter two texts to compare" hint={failure} />
          ) : comparison && rows ? (
            <DiffBody view={view} rows={rows} selected={changes > 0 ? current : -1} centreKey={centreKey} core={pageCore} options={options} />
          ) : (
            <EmptyState icon={GitCompare} title="Enter two texts to compare" hint="Differences appear here as you type." />
          )}
        </EditorPane>
      }
      status={comparison ? statusOf(comparison) : 'Ready'}
      help={<ToolFaq items={TEXT_COMPARE_FAQ} />}
    />
  );
}
