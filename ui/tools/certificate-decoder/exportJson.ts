// "Copy as JSON": the summaries in their member order (dates as toISOString writes
// them, which is what JSON.stringify does with a Date), then the validity label.
import type { DecodeResult } from './decodeCertificates';
import { validityOf } from './validity';

export function exportJson(result: DecodeResult, now: Date = new Date()): string {
  const certificates = result.certificates.map(({ pem: _pem, title: _title, ...summary }) => ({
    ...summary,
    validity: validityOf(summary.notBefore, summary.notAfter, now).label,
  }));
  return JSON.stringify(
    {
      certificates,
      ...(result.requests.length > 0 && { requests: result.requests }),
      ...(result.chain && { chain: { ok: result.chain.ok, message: result.chain.message, links: result.chain.links } }),
    },
    null,
    2,
  );
}
