// Checksum's typed calls into the core (core/tools/checksum/bindings.cpp) and the
// view's work through the compute hook: small inputs on the page, files and long
// texts in the tool's worker.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export interface CrcPresetInfo {
  name: string;
  width: number;
  /** "Polynomial 0x…; initial value 0x…; final XOR 0x…; input/output reflected: true." */
  parameters: string;
}

/** A preset is its index in the core's list. */
export type ChecksumRequest =
  | { kind: 'crc-bytes'; bytes: Uint8Array; preset: number }
  | { kind: 'crc-hex'; text: string; preset: number }
  | { kind: 'luhn-validate' | 'luhn-append'; text: string };

export type ChecksumResult = { ok: true; text: string } | { ok: false; message: string };

export const checksumCore = defineFacade(
  'Checksum',
  ['checksumCrcBytes', 'checksumCrcHex', 'checksumLuhnValidate', 'checksumLuhnAppend', 'checksumPresets'],
  (core) => ({
    run(request: ChecksumRequest): ChecksumResult {
      const result =
        request.kind === 'crc-bytes'
          ? core.callText('checksumCrcBytes', request.bytes, request.preset)
          : request.kind === 'crc-hex'
            ? core.callText('checksumCrcHex', request.text, request.preset)
            : core.callText(request.kind === 'luhn-validate' ? 'checksumLuhnValidate' : 'checksumLuhnAppend', utf8(request.text));
      return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
    },
    presets(): CrcPresetInfo[] {
      const result = core.callText('checksumPresets');
      return result.ok ? (JSON.parse(result.value) as CrcPresetInfo[]) : [];
    },
  }),
);

/** Inputs above this many bytes (or characters) are checksummed in the worker. */
const WORKER_SIZE = 1 << 20;

const requestSize = (request: ChecksumRequest) => (request.kind === 'crc-bytes' ? request.bytes.length : request.text.length);

export const CHECKSUM_TASK: CoreTask<ChecksumRequest, ChecksumResult> = {
  page: (core, request) => checksumCore(core).run(request),
  worker: {
    start: () => new Worker(new URL('./checksumWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'checksum', args: [request] }),
  },
  offPage: (request) => requestSize(request) > WORKER_SIZE,
  timeoutMs: 30_000,
};

export const PRESETS_INPUT = {};
export const PRESETS_TASK: CoreTask<typeof PRESETS_INPUT, CrcPresetInfo[]> = {
  page: (core) => checksumCore(core).presets(),
};
