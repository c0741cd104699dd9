import { useId, useState } from 'react';
import { parsePriceTable, priceTableText, type PriceRow } from '../../lib/tokens';
import { CodeTextarea, CopyButton, NoticeBanner } from '../../widgets';
import { PRICE_JSON_PLACEHOLDER } from './texts';

type Area = 'import' | 'export' | null;

/** "Import JSON" and "Export JSON": the price table as text, in and out. */
export function PriceTableTransfer({ rows, onReplace }: { rows: readonly PriceRow[]; onReplace: (rows: PriceRow[]) => void }) {
  const [area, setArea] = useState<Area>(null);
  const [text, setText] = useState('');
  const [error, setError] = useState<string | null>(null);
  const importId = useId();
  const exportId = useId();
  const toggle = (next: Exclude<Area, null>) => setArea((current) => (current === next ? null : next));
  const shownArea = area === 'export' && rows.length === 0 ? null : area;

  const replace = () => {
    const read = parsePriceTable(text);
    if (!read.ok) {
      setError(read.message);
      return;
    }
    onReplace(read.rows);
    setText('');
    setError(null);
    setArea(null);
  };

  return (
    <div className="token-transfer">
      <div className="token-line">
        <button type="button" className="form-button form-button--small" aria-expanded={shownArea === 'import'} onClick={() => toggle('import')}>
          Import JSON
        </button>
        <button
          type="button"
          className="form-button form-button--small"
          aria-expanded={shownArea === 'export'}
          disabled={rows.length === 0}
          onClick={() => toggle('export')}
        >
          Export JSON
        </button>
      </div>
      {shownArea === 'import' && (
        <div className="token-transfer-area">
          <label htmlFor={importId}>Price table JSON</label>
          <CodeTextarea
            id={importId}
            className="token-json"
            value={text}
            onChange={(next) => {
              setText(next);
              setError(null);
            }}
            placeholder={PRICE_JSON_PLACEHOLDER}
          />
          {error && <NoticeBanner tone="error">{error}</NoticeBanner>}
          <div className="token-line">
            <button type="button" className="form-button form-button--small" disabled={text.trim() === ''} onClick={replace}>
              Replace table
            </button>
            <span className="token-note">Import replaces the current table.</span>
          </div>
        </div>
      )}
      {shownArea === 'export' && (
        <div className="token-transfer-area">
          <div className="token-line">
            <label htmlFor={exportId}>Price table JSON</label>
            <CopyButton label="Copy JSON" value={priceTableText(rows)} />
          </div>
          <CodeTextarea id={exportId} className="token-json" value={priceTableText(rows)} readOnly />
        </div>
      )}
    </div>
  );
}
