// The price table as the view edits it: read once when the tool opens, stored after every change.
import { useState } from 'react';
import { loadPriceTable, savePriceTable, type PriceRow } from '../../lib/tokens';

export function usePriceRows(): [PriceRow[], (rows: PriceRow[]) => void] {
  const [rows, setRows] = useState<PriceRow[]>(loadPriceTable);
  const change = (next: PriceRow[]) => {
    setRows(next);
    savePriceTable(next);
  };
  return [rows, change];
}
