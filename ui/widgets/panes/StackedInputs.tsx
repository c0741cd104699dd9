import type { ReactNode } from 'react';
import { Group, Panel, Separator } from 'react-resizable-panels';
import { ClearButton } from '../conventions/ClearButton';
import { CodeTextarea } from '../codeTextarea/CodeTextarea';
import { EditorPane } from './EditorPane';
import './stackedInputs.css';

export interface StackedInput {
  title: string;
  value: string;
  onChange: (text: string) => void;
  placeholder: string;
  /** Shown before "Clear" in the pane's header. */
  info?: ReactNode;
}

/** Two text inputs split top and bottom (an original and a modified text), each with "Clear" while not empty. */
export function StackedInputs({ id, label, inputs }: { id: string; label: string; inputs: readonly [StackedInput, StackedInput] }) {
  const pane = (input: StackedInput, index: number) => {
    const fieldId = `${id}-${index}-text`;
    return (
      <Panel id={`${id}-${index}`} defaultSize="50%" minSize="15%">
        <EditorPane
          title={input.title}
          labelFor={fieldId}
          scroll={false}
          actions={
            <>
              {input.info}
              <ClearButton shown={input.value !== ''} onClear={() => input.onChange('')} />
            </>
          }
        >
          <CodeTextarea id={fieldId} value={input.value} onChange={input.onChange} placeholder={input.placeholder} />
        </EditorPane>
      </Panel>
    );
  };
  return (
    <Group className="stacked-inputs" orientation="vertical">
      {pane(inputs[0], 0)}
      <Separator className="workspace-separator" aria-label={label} />
      {pane(inputs[1], 1)}
    </Group>
  );
}
