import { Trash2 } from 'lucide-react';
import { useId } from 'react';
import { basisLabel, cost, formatDollars, tokensForBasis, type PriceRow, type TextStatistics } from '../../lib/tokens';
import { AddPriceForm } from './AddPriceForm';
import { NumberField } from './NumberField';
import { PriceTableTransfer } from './PriceTableTransfer';

interface CostSectionProps {
  count: number;
  statistics: TextStatistics;
  outputText: string;
  outputTokens: number;
  onOutputChange: (text: string) => void;
  rows: PriceRow[];
  onRowsChange: (rows: PriceRow[]) => void;
}

/** Output tokens, the price table with each model's cost, and the ways to fill the table. */
export function CostSection({ count, statistics, outputText, outputTokens, onOutputChange, rows, onRowsChange }: CostSectionProps) {
  const id = useId();
  return (
    <section className="token-section" aria-labelledby={`${id}-heading`}>
      <h3 id={`${id}-heading`}>Cost</h3>
      <div className="token-line">
        <NumberField label="Output tokens" value={outputText} onChange={onOutputChange} step="1" describedBy={`${id}-hint`} />
        <span id={`${id}-hint`} className="token-note">
          Tokens you expect the model to write.
        </span>
      </div>
      {rows.length === 0 ? (
        <p className="token-text">Add a model and its price per million tokens from the provider&apos;s pricing page.</p>
      ) : (
        <table className="token-costs">
          <thead>
            <tr>
              <th scope="col">Model</th>
              <th scope="col">Input / 1M</th>
              <th scope="col">Output / 1M</th>
              <th scope="col">Input cost</th>
              <th scope="col">Output cost</th>
              <th scope="col">Total</th>
              <th scope="col">
                <span className="visually-hidden">Remove</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => {
              const dollars = cost(row, tokensForBasis(row.basis, count, statistics), outputTokens);
              const approx = row.basis === 'openai' ? '' : '≈ ';
              return (
                <tr key={row.id}>
                  <td>
                    <div className="token-model-name">{row.name}</div>
                    <div className="token-note">{basisLabel(row.basis)}</div>
                  </td>
                  <td>${row.input}</td>
                  <td>${row.output}</td>
                  <td>{approx + formatDollars(dollars.input)}</td>
                  <td>{formatDollars(dollars.output)}</td>
                  <td>
                    {approx + formatDollars(dollars.total)}
                    {approx && <div className="token-note">≈ estimate</div>}
                  </td>
                  <td>
                    <button
                      type="button"
                      className="token-remove"
                      aria-label={`Remove ${row.name}`}
                      title={`Remove ${row.name}`}
                      onClick={() => onRowsChange(rows.filter((other) => other.id !== row.id))}
                    >
                      <Trash2 size={14} aria-hidden="true" />
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      <AddPriceForm rows={rows} onAdd={(row) => onRowsChange([...rows, row])} />
      <PriceTableTransfer rows={rows} onReplace={onRowsChange} />
    </section>
  );
}
