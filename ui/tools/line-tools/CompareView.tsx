import { GitCompare } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { Group, Panel, Separator } from 'react-resizable-panels';
import { ChoiceTabs, ClearButton, CopyButton, EditorPane, EmptyState, OptionSwitch, ToolFaq, ToolWorkspace, useDebouncedValue } from '../../widgets';
import { LINE_TOOLS_FAQ } from './faq';
import { LinesInput, LinesOutput } from './LinesField';
import { RESULT_SETS, type CompareOptions, type ResultSet } from './options';
import { compareStatus } from './texts';
import { useLineJob, type JobPlan } from './useLineJob';

export interface CompareViewProps {
  modeTabs: ReactNode;
  listA: string;
  listB: string;
  onListsChange: (a: string, b: string) => void;
  options: CompareOptions;
  onOptionsChange: (options: CompareOptions) => void;
  resultSet: ResultSet;
  onResultSetChange: (set: ResultSet) => void;
}

function ListPane({ title, value, onChange, placeholder }: { title: string; value: string; onChange: (text: string) => void; placeholder: string }) {
  const id = `line-tools-${title.replace(' ', '-').toLowerCase()}-text`;
  return (
    <EditorPane
      title={title}
      labelFor={id}
      scroll={false}
      actions={<ClearButton shown={value !== ''} onClear={() => onChange('')} />}
    >
      <LinesInput id={id} value={value} onChange={onChange} placeholder={placeholder} />
    </EditorPane>
  );
}

export function CompareView(props: CompareViewProps) {
  const { modeTabs, listA, listB, onListsChange, options, onOptionsChange, resultSet, onResultSetChange } = props;
  const a = useDebouncedValue(listA);
  const b = useDebouncedValue(listB);
  const plan = useMemo<JobPlan | null>(
    () => (a === '' && b === '' ? null : async () => ({ kind: 'compare', a, b, options })),
    [a, b, options],
  );
  const { result } = useLineJob(plan);
  const compared = listA === '' && listB === '' ? null : result && 'compared' in result ? result.compared : null;
  const set = (change: Partial<CompareOptions>) => onOptionsChange({ ...options, ...change });
  const choices = RESULT_SETS.map((choice) => ({
    ...choice,
    label: compared ? `${choice.label} (${compared[choice.value].length.toLocaleString()})` : choice.label,
  }));
  const chosenLabel = RESULT_SETS.find((choice) => choice.value === resultSet)!.label;

  const toolbar = (
    <>
      {modeTabs}
      <ChoiceTabs label="Result set" choices={choices} value={resultSet} onChange={onResultSetChange} />
      <OptionSwitch label="Ignore case" checked={options.ignoreCase} onCheckedChange={(ignoreCase) => set({ ignoreCase })} />
      <OptionSwitch label="Trim lines" checked={options.trim} onCheckedChange={(trim) => set({ trim })} />
      <OptionSwitch label="Ignore blank lines" checked={options.ignoreBlank} onCheckedChange={(ignoreBlank) => set({ ignoreBlank })} />
    </>
  );
  const output = compared ? compared[resultSet].join(compared.eol) : '';

  return (
    <ToolWorkspace
      id="line-tools"
      toolbar={toolbar}
      first={
        <Group className="line-tools-lists" orientation="vertical">
          <Panel id="line-tools-list-a" defaultSize="50%" minSize="15%">
            <ListPane title="List A" value={listA} onChange={(text) => onListsChange(text, listB)} placeholder="Paste the first list, one item per line" />
          </Panel>
          <Separator className="workspace-separator" aria-label="Resize list A and list B" />
          <Panel id="line-tools-list-b" defaultSize="50%" minSize="15%">
            <ListPane title="List B" value={listB} onChange={(text) => onListsChange(listA, text)} placeholder="Paste the second list, one item per line" />
          </Panel>
        </Group>
      }
      second={
        <EditorPane title="Result" scroll={false} actions={<CopyButton label={`Copy ${chosenLabel}`} value={output} />}>
          {compared ? (
            <LinesOutput label="Result" value={output} />
          ) : (
            <EmptyState icon={GitCompare} title="Compared lines appear here" hint="Paste a list in A and in B." />
          )}
        </EditorPane>
      }
      status={compared ? compareStatus(compared) : 'Ready'}
      help={<ToolFaq items={LINE_TOOLS_FAQ} />}
    />
  );
}
