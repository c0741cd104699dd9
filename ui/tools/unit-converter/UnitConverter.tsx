import { ArrowLeftRight } from 'lucide-react';
import { useEffect, useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, ToolForm } from '../../widgets';
import { CONVERT_TASK, TABLE_INPUT, TABLE_TASK, type UnitInfo } from './unitConverterCore';
import './unitConverter.css';

const unitLabel = (unit: UnitInfo) => `${unit.name} (${unit.symbol})`;

export function UnitConverter() {
  const [categoryKey, setCategoryKey] = useState('length');
  const [from, setFrom] = useState('meter');
  const [to, setTo] = useState('kilometer');
  const [value, setValue] = useState('1');
  const ids = useId();

  const table = useCoreTask(TABLE_INPUT, TABLE_TASK).value ?? [];
  const category = table.find((entry) => entry.key === categoryKey);
  const request = useMemo(() => ({ value, from, to }), [value, from, to]);
  const conversion = useCoreTask(request, CONVERT_TASK);
  const converted = conversion.value;
  const failure = converted && !converted.ok ? converted.message : conversion.failure;
  const result = converted?.ok && !failure ? converted.result : '';
  const unitName = (key: string) => category?.units.find((unit) => unit.key === key)?.name ?? '';
  const summary = converted?.ok && !failure ? converted.summary : `${value} ${unitName(from)} = ${result} ${unitName(to)}`;

  useEffect(() => {
    if (failure) console.error('Conversion error:', failure);
  }, [failure]);

  const chooseCategory = (key: string) => {
    const units = table.find((entry) => entry.key === key)?.units ?? [];
    setCategoryKey(key);
    if (units.length >= 2) {
      setFrom(units[0].key);
      setTo(units[1].key);
    }
  };

  const swap = () => {
    setFrom(to);
    setTo(from);
    if (result !== '') setValue(result);
  };

  const unitOptions = category?.units.map((unit) => (
    <option key={unit.key} value={unit.key}>
      {unitLabel(unit)}
    </option>
  ));

  return (
    <ToolForm title="Unit Converter" description="Convert lengths, weights, temperatures and data sizes." status={failure ? 'Invalid input' : 'Ready'}>
      <FormCard title="Convert">
        <div className="tool-form-field unit-converter-field">
          <label htmlFor={`${ids}-category`}>Category</label>
          <select className="tool-form-input" id={`${ids}-category`} value={categoryKey} onChange={(event) => chooseCategory(event.target.value)}>
            {table.map((entry) => (
              <option key={entry.key} value={entry.key}>
                {entry.name}
              </option>
            ))}
          </select>
        </div>
        <div className="unit-converter-units">
          <div className="tool-form-field unit-converter-field">
            <label htmlFor={`${ids}-from`}>From</label>
            <select className="tool-form-input" id={`${ids}-from`} value={from} onChange={(event) => setFrom(event.target.value)}>
              {unitOptions}
            </select>
          </div>
          <button type="button" className="unit-converter-swap" aria-label="Swap units" title="Swap units" onClick={swap}>
            <ArrowLeftRight size={16} aria-hidden="true" />
          </button>
          <div className="tool-form-field unit-converter-field">
            <label htmlFor={`${ids}-to`}>To</label>
            <select className="tool-form-input" id={`${ids}-to`} value={to} onChange={(event) => setTo(event.target.value)}>
              {unitOptions}
            </select>
          </div>
        </div>
        <div className="unit-converter-units">
          <div className="tool-form-field unit-converter-field">
            <label htmlFor={`${ids}-value`}>Value</label>
            <input
              className="tool-form-input"
              id={`${ids}-value`}
              type="number"
              value={value}
              placeholder="Enter value"
              onChange={(event) => setValue(event.target.value)}
            />
          </div>
          <div className="tool-form-field unit-converter-field">
            <label htmlFor={`${ids}-result`}>Result</label>
            <input id={`${ids}-result`} className="tool-form-input unit-converter-result" readOnly value={result} placeholder="Result" />
          </div>
        </div>
        <p className="unit-converter-summary">{summary}</p>
      </FormCard>
    </ToolForm>
  );
}
