// The address readers of the IP / CIDR Calculator, for callers that only ask whether
// a text reads as an address or a block (the paste suggestions). They answer
// synchronously once the core is loaded; until then they answer null and start the
// load, and the caller falls back on its own patterns as a pre-filter.
import { defineFacade, inputError } from '../core/facade';
import { loadCore, type Core } from '../core/loadCore';

export type IpVersion = 4 | 6;
export type AddressReading = { ok: true; version: IpVersion } | { ok: false; message: string };
export type BlockReading = { ok: true; version: IpVersion; prefix: number } | { ok: false; message: string };

export const ipCore = defineFacade('IP / CIDR Calculator', ['ipCidrParseAddress', 'ipCidrParseBlock'], (core) => ({
  parseAddress(text: string): AddressReading {
    const result = core.callText('ipCidrParseAddress', text);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    return { ok: true, ...(JSON.parse(result.value) as { version: IpVersion }) };
  },
  parseBlock(text: string): BlockReading {
    const result = core.callText('ipCidrParseBlock', text);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    return { ok: true, ...(JSON.parse(result.value) as { version: IpVersion; prefix: number }) };
  },
}));

let loaded: Core | null = null;

/**
 * Loads the core for the synchronous readers. The core's loader shares one load and
 * tries a failed one again on the next call, and after an instance stopped it loads a
 * fresh one, so nothing is cached here but the instance in hand.
 */
export async function loadIpReaders(): Promise<void> {
  loaded = await loadCore();
}

function withCore<T>(read: (core: Core) => T): T | null {
  if (!loaded) {
    loadIpReaders().catch((error: unknown) => console.error('Failed to load the address readers:', error));
    return null;
  }
  try {
    return read(loaded);
  } catch (error) {
    // The instance stopped or lacks the routines: load again and answer "not known yet".
    console.error('Failed to read the address:', error);
    loaded = null;
    return null;
  }
}

/** The address's version, its error, or null while the core is not loaded yet. */
export function parseAddress(text: string): AddressReading | null {
  return withCore((core) => ipCore(core).parseAddress(text));
}

/** The block's version and prefix (a bare address gets the full prefix), its error, or null before the core is loaded. */
export function parseBlock(text: string): BlockReading | null {
  return withCore((core) => ipCore(core).parseBlock(text));
}
