import { useState } from 'react';
import { formatByteSize } from '../lib/byteSize';
import {
  CopyButton,
  FormCard,
  ResultList,
  Segmented,
  TextOrFileInput,
  ToolFaq,
  ToolForm,
  type SegmentedChoice,
} from '../widgets';

type Unit = 'bytes' | 'characters' | 'lines';

const UNITS: readonly SegmentedChoice<Unit>[] = [
  { value: 'bytes', label: 'Bytes' },
  { value: 'characters', label: 'Characters' },
  { value: 'lines', label: 'Lines' },
];

const FAQ = [
  { q: 'Where does my text go?', a: 'Nowhere: it is counted in this window.' },
  { q: 'Can I count a file?', a: 'Yes, choose one or drop it on the input; only its size is read.' },
];

function count(text: string, unit: Unit): number {
  if (unit === 'bytes') return new TextEncoder().encode(text).length;
  if (unit === 'characters') return [...text].length;
  return text === '' ? 0 : text.split('\n').length;
}

/** A small form-panel tool: a column of cards with a text-or-file input, a choice and results. */
export function ToolFormDemo() {
  const [text, setText] = useState('The quick brown fox\njumps over the lazy dog.');
  const [file, setFile] = useState<File | null>(null);
  const [unit, setUnit] = useState<Unit>('bytes');

  const total = file ? file.size : count(text, unit);
  const shown = file ? formatByteSize(file.size) : String(total);

  return (
    <div className="form-demo-panel">
      <ToolForm
        title="Text Counter"
        description="Count the bytes, characters or lines of a text or a file."
        status={file ? `${file.name} · ${formatByteSize(file.size)}` : text === '' ? 'Ready' : `${total} ${unit}`}
        help={<ToolFaq items={FAQ} />}
      >
        <FormCard title="Input" description="Type or paste text, or choose a file.">
          <div className="form-demo-input">
            <TextOrFileInput
              textTitle="Text"
              text={text}
              onTextChange={setText}
              textId="tool-form-demo-text"
              placeholder="Type or paste text..."
              file={file}
              onFiles={([chosen]) => setFile(chosen)}
              onRemoveFile={() => setFile(null)}
              droppable
            />
          </div>
        </FormCard>
        <FormCard title="Unit" description="What to count in a text.">
          <Segmented kind="radio" size="regular" label="Unit" choices={UNITS} value={unit} onChange={setUnit} />
        </FormCard>
        <FormCard title="Result" description="The count, ready to copy." actions={<CopyButton value={shown} />}>
          <ResultList
            label="Counts"
            rows={[
              { label: file ? 'File size' : UNITS.find((choice) => choice.value === unit)!.label, value: shown },
              { label: 'Source', value: file ? file.name : 'Text' },
            ]}
          />
        </FormCard>
      </ToolForm>
    </div>
  );
}
