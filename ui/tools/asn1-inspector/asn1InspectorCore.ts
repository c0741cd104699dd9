// ASN.1 Inspector's typed calls into the core (core/tools/asn1-inspector/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type Asn1Format = 'pem' | 'hex' | 'base64';

export interface Asn1Node {
  offset: number;
  header: number;
  length: number;
  tag: number;
  tagClass: 'Universal' | 'Application' | 'Context-specific' | 'Private';
  constructed: boolean;
  name: string;
  value: string;
  hex: string;
  children: Asn1Node[];
}

/** The node list and its JSON text (the "Copy JSON" export), or the decoding message. */
export type Asn1Result = { ok: true; json: string; nodes: Asn1Node[] } | { ok: false; message: string };

export type Asn1Input = { kind: 'text'; text: string; format: Asn1Format } | { kind: 'bytes'; bytes: Uint8Array };

export const asn1InspectorCore = defineFacade(
  'ASN.1 Inspector',
  ['asn1InspectorDecodeText', 'asn1InspectorDecodeBytes'],
  (core) => ({
    decode(input: Asn1Input): Asn1Result {
      const result =
        input.kind === 'text'
          ? core.callText('asn1InspectorDecodeText', input.text, input.format)
          : core.callText('asn1InspectorDecodeBytes', input.bytes);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, json: result.value, nodes: JSON.parse(result.value) as Asn1Node[] };
    },
  }),
);

/** Inputs above this size are decoded in the worker, so a large file never holds up the page. */
const WORKER_SIZE = 64 * 1024;

export const ASN1_TASK: CoreTask<Asn1Input, Asn1Result> = {
  page: (core, input) => asn1InspectorCore(core).decode(input),
  worker: {
    start: () => new Worker(new URL('./asn1InspectorWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'decode', args: [input] }),
  },
  offPage: (input) => (input.kind === 'text' ? input.text.length : input.bytes.length) > WORKER_SIZE,
  timeoutMs: 30_000,
};
