import { Wand2 } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, EditorPane, EmptyState, NoticeBanner, ToolWorkspace, useDebouncedValue, ToolbarSelect } from '../../widgets';
import { LinesInput, LinesOutput } from './LinesField';
import { OPERATIONS, type Operation } from './options';
import { firstFieldName, hasFirstField, hasSecondField, transformStatus } from './texts';
import type { TransformOutcome } from './transformText';
import { TRANSFORM, transformFailure } from './transformTask';

export interface TransformFields {
  operation: Operation;
  first: string;
  second: string;
}

export interface TransformViewProps {
  modeTabs: ReactNode;
  text: string;
  onTextChange: (text: string) => void;
  fields: TransformFields;
  onFieldsChange: (fields: TransformFields) => void;
}

const INPUT_ID = 'line-tools-input';

// The result for the settled input: at once, or from the worker. A result for an
// out-of-date input is dropped.
function useTransform(text: string, { operation, first, second }: TransformFields): TransformOutcome | null {
  const input = useMemo(() => (text === '' ? null : { text, operation, first, second }), [text, operation, first, second]);
  const { value, failure } = useCoreTask(input, TRANSFORM);
  return failure !== null ? { ok: false, error: transformFailure(operation, failure) } : value;
}

export function TransformView({ modeTabs, text, onTextChange, fields, onFieldsChange }: TransformViewProps) {
  const settled = {
    operation: fields.operation,
    first: useDebouncedValue(fields.first),
    second: useDebouncedValue(fields.second),
  };
  const outcome = useTransform(useDebouncedValue(text), settled);
  const set = (change: Partial<TransformFields>) => onFieldsChange({ ...fields, ...change });
  const { operation } = fields;
  const firstName = firstFieldName(operation);

  const toolbar = (
    <>
      {modeTabs}
      <ToolbarSelect label="Transformation" value={operation} choices={OPERATIONS} onChange={(next) => set({ operation: next })} />
      {hasFirstField(operation) && (
        <input
          className="toolbar-field line-tools-field"
          aria-label={firstName}
          placeholder={operation === 'wrap' ? 'Prefix' : 'Separator or pattern'}
          spellCheck={false}
          autoComplete="off"
          value={fields.first}
          onChange={(event) => set({ first: event.target.value })}
        />
      )}
      {hasSecondField(operation) && (
        <input
          className="toolbar-field line-tools-field"
          aria-label={operation === 'wrap' ? 'Suffix' : 'Replacement'}
          placeholder={operation === 'wrap' ? 'Suffix' : 'Replacement'}
          spellCheck={false}
          autoComplete="off"
          value={fields.second}
          onChange={(event) => set({ second: event.target.value })}
        />
      )}
    </>
  );

  return (
    <ToolWorkspace
      id="line-tools"
      toolbar={toolbar}
      notice={outcome && !outcome.ok && <NoticeBanner tone="error">{outcome.error}</NoticeBanner>}
      first={
        <EditorPane title="Input" labelFor={INPUT_ID} scroll={false}>
          <LinesInput id={INPUT_ID} value={text} onChange={onTextChange} placeholder="Paste one item per line" />
        </EditorPane>
      }
      second={
        <EditorPane title="Result" scroll={false} actions={<CopyButton value={outcome?.ok ? outcome.text : ''} />}>
          {outcome?.ok ? (
            <LinesOutput label="Result" value={outcome.text} />
          ) : (
            <EmptyState icon={Wand2} title={outcome ? 'Check your input' : 'Transform text'} />
          )}
        </EditorPane>
      }
      status={transformStatus(operation)}
    />
  );
}
