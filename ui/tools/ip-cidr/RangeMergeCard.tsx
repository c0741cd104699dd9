import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, FormCard, Segmented, TextPreview, ToolbarTextButton, useDebouncedValue } from '../../widgets';
import { LIST_TASK, type ListMode } from './ipCidrTasks';
import { LabelledInput } from './LabelledInput';

const MODE_CHOICES = [
  { value: 'range', label: 'Range to CIDR' },
  { value: 'merge', label: 'Merge CIDRs' },
] as const;

const DESCRIPTIONS: Record<ListMode, string> = {
  range: 'Turn a range of addresses into the fewest CIDR blocks.',
  merge: 'Merge a list of blocks into the fewest blocks. Enter one block, address, or range per line.',
};

const EMPTY: Record<ListMode, string> = {
  range: 'Enter a start and an end address.',
  merge: 'Enter blocks to merge.',
};

/**
 * A text area costs the page's thread about a quarter of a second per megabyte, so a
 * merged list of many thousand blocks shows its start; Copy all still copies all of it.
 * The same holds for a pasted list of a hundred thousand lines.
 */
const SHOWN_CHARACTERS = 20_000;
/** A pasted list longer than this is not kept in a text area at all: its start is shown read-only. */
const EDITABLE_CHARACTERS = 1_000_000;

/** A list of thousands of bad lines shows its first ones and how many more there are. */
const ERRORS_SHOWN = 200;

const blockCount = (count: number) => (count === 1 ? '1 block' : `${count.toLocaleString()} blocks`);

/** A range, or a list of blocks, as the fewest CIDR blocks; the two modes share one text. */
export function RangeMergeCard() {
  const fieldId = useId();
  const [mode, setMode] = useState<ListMode>('range');
  const [text, setText] = useState('10.0.0.5 - 10.0.0.20');
  const debounced = useDebouncedValue(text);
  const empty = debounced.trim() === '';
  const input = useMemo(() => (empty ? null : { mode, text: debounced }), [empty, mode, debounced]);
  const { value: answer, failure } = useCoreTask(input, LIST_TASK);
  const shown = input ? answer : null;
  const list = shown?.ok ? shown.value : null;
  const errors = list?.errors ?? [];
  return (
    <FormCard
      title="Range and Merge"
      description={DESCRIPTIONS[mode]}
      actions={list && list.count > 0 && <CopyButton value={list.cidrs} label="Copy all" />}
    >
      <Segmented label="List mode" choices={MODE_CHOICES} value={mode} onChange={setMode} size="regular" />
      {mode === 'range' ? (
        <LabelledInput
          label="Address range"
          value={text}
          onChange={setText}
          placeholder="10.0.0.5 - 10.0.0.20"
          invalid={shown !== null && !shown.ok}
        />
      ) : text.length > EDITABLE_CHARACTERS ? (
        <div className="ip-cidr-field">
          <TextPreview
            className="ip-cidr-input ip-cidr-list-input"
            label="Blocks to merge"
            text={text}
            shown={SHOWN_CHARACTERS}
            note={
              <>
                The list is too long to edit here; all {text.length.toLocaleString()} characters are merged.{' '}
                <ToolbarTextButton onClick={() => setText('')}>Clear</ToolbarTextButton>
              </>
            }
          />
        </div>
      ) : (
        <div className="ip-cidr-field">
          <label htmlFor={fieldId}>Blocks to merge</label>
          <textarea
            id={fieldId}
            className="ip-cidr-input ip-cidr-list-input"
            value={text}
            rows={6}
            placeholder={'10.0.0.0/24\n10.0.1.0/24\n2001:db8::/33'}
            spellCheck={false}
            aria-invalid={errors.length > 0 || undefined}
            onChange={(event) => setText(event.target.value)}
          />
        </div>
      )}
      {empty && <p className="ip-cidr-muted">{EMPTY[mode]}</p>}
      {failure && <p className="ip-cidr-error">{failure}</p>}
      {shown && !shown.ok && <p className="ip-cidr-error">{shown.message}</p>}
      {errors.length > 0 && (
        <ul className="ip-cidr-error-list" aria-label="Lines with errors">
          {errors.slice(0, ERRORS_SHOWN).map((error, index) => (
            <li key={index} className="ip-cidr-error">
              {`Line ${error.line}: ${error.error}`}
            </li>
          ))}
          {errors.length > ERRORS_SHOWN && (
            <li className="ip-cidr-muted">{(errors.length - ERRORS_SHOWN).toLocaleString()} more items have errors.</li>
          )}
        </ul>
      )}
      {list && <p className="ip-cidr-summary">{blockCount(list.count)}</p>}
      {list && list.count > 0 && (
        <TextPreview
          className="ip-cidr-input ip-cidr-list-output"
          label="CIDR blocks"
          text={list.cidrs}
          shown={SHOWN_CHARACTERS}
          note={
            list.cidrs.length > SHOWN_CHARACTERS
              ? 'The list is too long to show whole. It shows the first blocks; Copy all copies every block.'
              : undefined
          }
        />
      )}
    </FormCard>
  );
}
