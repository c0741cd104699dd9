import { ListOrdered, Shuffle } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { useRegexRunner } from '../../lib/regex';
import {
  ChoiceTabs,
  ClearButton,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  OptionSwitch,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { LINE_TOOLS_FAQ } from './faq';
import { LinesInput, LinesOutput } from './LinesField';
import { SORTS, type FilterMode, type ProcessOptions } from './options';
import { prepareLines, usesRegexFilter } from './processLines';
import { processStatus } from './texts';
import { useLineJob, type JobPlan } from './useLineJob';

const INPUT_ID = 'line-tools-lines';
const FILTER_MODES: readonly { value: FilterMode; label: string }[] = [
  { value: 'keep', label: 'Keep lines' },
  { value: 'remove', label: 'Remove lines' },
];

export interface ProcessViewProps {
  modeTabs: ReactNode;
  text: string;
  onTextChange: (text: string) => void;
  options: ProcessOptions;
  onOptionsChange: (options: ProcessOptions) => void;
  shuffles: number;
  onShuffleAgain: () => void;
}

export function ProcessView({ modeTabs, text, onTextChange, options, onOptionsChange, shuffles, onShuffleAgain }: ProcessViewProps) {
  const settledText = useDebouncedValue(text);
  const settledPattern = useDebouncedValue(options.filter.pattern);
  const set = (change: Partial<ProcessOptions>) => onOptionsChange({ ...options, ...change });
  const setFilter = (change: Partial<ProcessOptions['filter']>) => set({ filter: { ...options.filter, ...change } });

  // Every option but the pattern applies at once; the pattern after its pause. The
  // options are compared by value, so that typing in the filter alone starts nothing.
  const settledKey = JSON.stringify({ ...options, filter: { ...options.filter, pattern: settledPattern } });
  const regex = useRegexRunner();
  const plan = useMemo<JobPlan | null>(() => {
    if (settledText === '') return null;
    const settled = JSON.parse(settledKey) as ProcessOptions;
    void shuffles; // "Shuffle again" is a new plan for the same input
    return async () => {
      if (!usesRegexFilter(settled)) return { kind: 'process', text: settledText, options: settled };
      // The user's pattern runs in the regex worker, under its time limit.
      const { lines } = prepareLines(settledText, settled);
      const found = await regex.filterLines({ lines, pattern: settled.filter.pattern, ignoreCase: settled.ignoreCase });
      if (!found) return null;
      if (!found.ok) return found;
      return { kind: 'process', text: settledText, options: settled, matching: found.matching };
    };
  }, [settledText, settledKey, shuffles, regex]);

  const { result } = useLineJob(plan);
  const outcome = text === '' || !result || 'compared' in result ? null : result;
  const processed = outcome?.ok ? outcome.result : null;
  const error = outcome && !outcome.ok ? outcome.error : null;

  const toolbar = (
    <>
      {modeTabs}
      <ChoiceTabs label="Sort" choices={SORTS} value={options.sort} onChange={(sort) => set({ sort })} />
      {options.sort === 'shuffle' && (
        <ToolbarTextButton icon={Shuffle} disabled={!processed} onClick={onShuffleAgain}>
          Shuffle again
        </ToolbarTextButton>
      )}
    </>
  );

  const secondaryToolbar = (
    <div className="line-tools-options">
      <ToolbarSelect label="Filter mode" value={options.filter.mode} choices={FILTER_MODES} onChange={(mode) => setFilter({ mode })} />
      <input
        className="toolbar-field line-tools-filter"
        aria-label="Filter lines"
        placeholder={options.filter.regex ? 'matching a regex, e.g. ^api-' : 'containing text'}
        aria-invalid={error !== null}
        spellCheck={false}
        autoComplete="off"
        value={options.filter.pattern}
        onChange={(event) => setFilter({ pattern: event.target.value })}
      />
      <OptionSwitch label="Regex" checked={options.filter.regex} onCheckedChange={(regex) => setFilter({ regex })} />
      <OptionSwitch label="Reverse" checked={options.reverse} onCheckedChange={(reverse) => set({ reverse })} />
      <OptionSwitch label="Remove duplicates" checked={options.dedupe} onCheckedChange={(dedupe) => set({ dedupe })} />
      <OptionSwitch label="Ignore case" checked={options.ignoreCase} onCheckedChange={(ignoreCase) => set({ ignoreCase })} />
      <OptionSwitch label="Trim lines" checked={options.trim} onCheckedChange={(trim) => set({ trim })} />
      <OptionSwitch label="Remove empty lines" checked={options.removeEmpty} onCheckedChange={(removeEmpty) => set({ removeEmpty })} />
    </div>
  );

  return (
    <ToolWorkspace
      id="line-tools"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={
        <EditorPane
          title="Lines"
          labelFor={INPUT_ID}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => onTextChange('')} />}
        >
          <LinesInput id={INPUT_ID} value={text} onChange={onTextChange} placeholder="Paste one item per line" />
        </EditorPane>
      }
      second={
        <EditorPane title="Result" scroll={false} actions={<CopyButton label="Copy result lines" value={processed?.output ?? ''} />}>
          {processed ? (
            <LinesOutput label="Result" value={processed.output} />
          ) : (
            <EmptyState icon={ListOrdered} title="Processed lines appear here" />
          )}
        </EditorPane>
      }
      status={processed ? processStatus(processed, options) : error ? 'Invalid input' : 'Ready'}
      help={<ToolFaq items={LINE_TOOLS_FAQ} />}
    />
  );
}
