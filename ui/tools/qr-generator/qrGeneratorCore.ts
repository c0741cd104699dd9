// QR Generator's typed calls into the core (core/tools/qr-generator/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type PayloadResult = { ok: true; payload: string } | { ok: false; message: string };

export const qrGeneratorCore = defineFacade('QR Generator', ['qrPayload', 'qrSvg'], (core) => ({
  /** The content type's payload; fields by their kebab-case names, switches as "true". */
  payload(type: string, fields: Record<string, string | boolean>): PayloadResult {
    const parts = [type];
    for (const [name, value] of Object.entries(fields)) {
      if (value === false) continue;
      parts.push(name, value === true ? 'true' : value);
    }
    const result = core.callText('qrPayload', utf8(parts.join('\0')));
    return result.ok ? { ok: true, payload: result.value } : { ok: false, message: inputError(result.error).message };
  },
  svg(modules: readonly boolean[], n: number, size: number, logo: string): string | null {
    const bits = modules.map((dark) => (dark ? '1' : '0')).join('');
    const result = core.callText('qrSvg', utf8([n, size, bits, logo].join('\0')));
    return result.ok ? result.value : null;
  },
}));

export interface PayloadInput {
  type: string;
  fields: Record<string, string | boolean>;
}
export const PAYLOAD_TASK: CoreTask<PayloadInput, PayloadResult> = {
  page: (core, input) => qrGeneratorCore(core).payload(input.type, input.fields),
};
