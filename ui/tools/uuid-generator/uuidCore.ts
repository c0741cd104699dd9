// UUID Generator's typed calls into the core (core/tools/uuid-generator/bindings.cpp).
// At most 1000 identifiers a press, so every call runs on the page.
import { md5, sha1 } from '@noble/hashes/legacy.js';
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { namespaceBytes, type KindValue } from './kinds';

export type Generated = { ok: true; text: string } | { ok: false; message: string };

export interface Inspection {
  type: 'UUID' | 'ULID';
  version: number;
  variant: string;
  timestamp: string | null;
}

export const NAMESPACE_ERROR = 'Namespace must be a valid UUID';

export const uuidCore = defineFacade('UUID Generator', ['uuidGenerate', 'uuidNameBased', 'uuidInspect'], (core) => ({
  generate(kind: KindValue, count: number, unixMs: number): Generated {
    const result = core.callText('uuidGenerate', utf8(kind), count, unixMs);
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
  /** The digest comes from the JavaScript library; the core lays the UUID out. */
  nameBased(version: 3 | 5, namespace: string, name: string): Generated {
    const space = namespaceBytes(namespace);
    if (!space) return { ok: false, message: NAMESPACE_ERROR };
    const nameBytes = new TextEncoder().encode(name);
    const message = new Uint8Array(space.length + nameBytes.length);
    message.set(space);
    message.set(nameBytes, space.length);
    const digest = version === 3 ? md5(message) : sha1(message);
    const result = core.callText('uuidNameBased', version, digest);
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
  inspect(text: string): Inspection | null {
    const result = core.callText('uuidInspect', utf8(text));
    if (!result.ok) {
      inputError(result.error);
      return null;
    }
    return JSON.parse(result.value) as Inspection;
  },
}));

export interface GenerateRequest {
  kind: KindValue;
  count: number;
  namespace: string;
  name: string;
  /** A new object per press, so that pressing again with the same settings makes new identifiers. */
  press: number;
}

export const GENERATE_TASK: CoreTask<GenerateRequest, Generated> = {
  page: (core, request) => {
    const facade = uuidCore(core);
    if (request.kind === '3' || request.kind === '5') {
      return facade.nameBased(request.kind === '3' ? 3 : 5, request.namespace, request.name);
    }
    return facade.generate(request.kind, request.count, Date.now());
  },
};

export const INSPECT_TASK: CoreTask<string, Inspection | null> = {
  page: (core, text) => uuidCore(core).inspect(text),
};
