import { useState, type FormEvent } from 'react';
import { COUNT_BASES, MAX_MODEL_NAME, MAX_PRICE, MAX_PRICE_ROWS, TABLE_FULL, type CountBasis, type PriceRow } from '../../lib/tokens';
import { NoticeBanner } from '../../widgets';
import { NumberField } from './NumberField';

function priceOf(text: string): number | null {
  const value = Number(text);
  return text.trim() === '' || !Number.isFinite(value) || value < 0 || value > MAX_PRICE ? null : value;
}

/** The form that adds one model and its prices; refusals show in an error notice. */
export function AddPriceForm({ rows, onAdd }: { rows: readonly PriceRow[]; onAdd: (row: PriceRow) => void }) {
  const [name, setName] = useState('');
  const [input, setInput] = useState('');
  const [output, setOutput] = useState('');
  const [basis, setBasis] = useState<CountBasis>('openai');
  const [refusal, setRefusal] = useState<string | null>(null);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const inputPrice = priceOf(input);
    const outputPrice = priceOf(output);
    const trimmed = name.trim();
    let message: string | null = null;
    if (trimmed === '') message = 'Enter a model name.';
    else if (inputPrice === null) message = 'Enter an input price of 0 or more.';
    else if (outputPrice === null) message = 'Enter an output price of 0 or more.';
    else if (rows.length >= MAX_PRICE_ROWS) message = TABLE_FULL;
    setRefusal(message);
    if (message !== null || inputPrice === null || outputPrice === null) return;
    onAdd({ id: crypto.randomUUID(), name: trimmed, input: inputPrice, output: outputPrice, basis });
    setName('');
    setInput('');
    setOutput('');
  };

  return (
    <form className="token-add" aria-label="Add a model price" onSubmit={submit} noValidate>
      {refusal && <NoticeBanner tone="error">{refusal}</NoticeBanner>}
      <div className="token-add-fields">
        <label className="token-field">
          <span>Model name</span>
          <input
            className="form-field"
            placeholder="Model name"
            maxLength={MAX_MODEL_NAME}
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </label>
        <div className="token-field">
          <NumberField label="Input $ / 1M" value={input} onChange={setInput} step="any" />
        </div>
        <div className="token-field">
          <NumberField label="Output $ / 1M" value={output} onChange={setOutput} step="any" />
        </div>
        <label className="token-field">
          <span>Token count to use</span>
          <select className="form-field" value={basis} onChange={(event) => setBasis(event.target.value as CountBasis)}>
            {COUNT_BASES.map((entry) => (
              <option key={entry.id} value={entry.id}>
                {entry.label}
              </option>
            ))}
          </select>
        </label>
        <button type="submit" className="form-button form-button--primary">
          Add model
        </button>
      </div>
    </form>
  );
}
