import { useEffect, useId, useState } from 'react';
import { loadCore } from '../lib/core/loadCore';
import { CoreWorker } from '../lib/core/coreWorkerClient';
import { CORE_UNAVAILABLE } from '../lib/core/failure';
import type { CoreResult } from '../lib/core/coreModule';

const worker = new CoreWorker();

const shown = (result: CoreResult | null) =>
  result === null ? '…' : result.ok ? String(result.value) : result.error.message;

// Shows a size text computed by the core's WebAssembly module, once on the page's
// own thread and once in a worker, so both ways of reaching the core are visible.
export function CoreCheck() {
  const inputId = useId();
  const [count, setCount] = useState('1536');
  const [inPage, setInPage] = useState<CoreResult | null>(null);
  const [inWorker, setInWorker] = useState<CoreResult | null>(null);

  useEffect(() => {
    let current = true;
    const bytes = Number(count);
    loadCore().then(
      (core) => current && setInPage(core.call('libFormatByteSize', bytes)),
      () => current && setInPage({ ok: false, error: { message: CORE_UNAVAILABLE } }),
    );
    worker.call('libFormatByteSize', [bytes]).then((result) => current && setInWorker(result));
    return () => {
      current = false;
    };
  }, [count]);

  return (
    <section className="core-check" aria-labelledby={`${inputId}-title`}>
      <h2 id={`${inputId}-title`}>Processing module</h2>
      <label htmlFor={inputId}>Byte count</label>
      <input id={inputId} inputMode="numeric" value={count} onChange={(event) => setCount(event.target.value)} />
      <dl>
        <dt>In the page</dt>
        <dd aria-label="Size computed in the page">{shown(inPage)}</dd>
        <dt>In a worker</dt>
        <dd aria-label="Size computed in a worker">{shown(inWorker)}</dd>
      </dl>
    </section>
  );
}
