import { useState } from 'react';
import { ChoiceTabs, type Choice } from '../../widgets';
import { CompareView } from './CompareView';
import { DEFAULT_COMPARE, DEFAULT_PROCESS, type ResultSet } from './options';
import { ProcessView } from './ProcessView';
import { TransformView, type TransformFields } from './TransformView';
import './lineTools.css';

type Mode = 'process' | 'compare' | 'transform';

const MODES: readonly Choice<Mode>[] = [
  { value: 'process', label: 'Process' },
  { value: 'compare', label: 'Compare' },
  { value: 'transform', label: 'Transform' },
];

export function LineTools() {
  const [mode, setMode] = useState<Mode>('process');
  // Process and Transform work on one shared input.
  const [text, setText] = useState('');
  const [processOptions, setProcessOptions] = useState(DEFAULT_PROCESS);
  const [shuffles, setShuffles] = useState(0);
  const [lists, setLists] = useState({ a: '', b: '' });
  const [compareOptions, setCompareOptions] = useState(DEFAULT_COMPARE);
  const [resultSet, setResultSet] = useState<ResultSet>('onlyA');
  const [fields, setFields] = useState<TransformFields>({ operation: 'split', first: ',', second: '' });

  const modeTabs = <ChoiceTabs label="Mode" choices={MODES} value={mode} onChange={setMode} />;
  if (mode === 'compare') {
    return (
      <CompareView
        modeTabs={modeTabs}
        listA={lists.a}
        listB={lists.b}
        onListsChange={(a, b) => setLists({ a, b })}
        options={compareOptions}
        onOptionsChange={setCompareOptions}
        resultSet={resultSet}
        onResultSetChange={setResultSet}
      />
    );
  }
  if (mode === 'transform') {
    return <TransformView modeTabs={modeTabs} text={text} onTextChange={setText} fields={fields} onFieldsChange={setFields} />;
  }
  return (
    <ProcessView
      modeTabs={modeTabs}
      text={text}
      onTextChange={setText}
      options={processOptions}
      onOptionsChange={setProcessOptions}
      shuffles={shuffles}
      onShuffleAgain={() => setShuffles((count) => count + 1)}
    />
  );
}
