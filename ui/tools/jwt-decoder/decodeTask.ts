// Decoding a token through the task hook: short tokens on the page, long ones in the view's
// worker, which a newer token or closing the view ends. The header and payload are written
// out where they are decoded, so the page never formats a long payload itself.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { decodeToken, type DecodedToken } from './decode';
import type { JwtTasks } from './jwtWorker';

export interface DecodedForView {
  /** The text that was decoded. */
  token: string;
  decoded: DecodedToken;
  /** The header and payload as indented JSON; empty for a token that did not decode. */
  headerText: string;
  payloadText: string;
}

export function decodeForView(token: string): DecodedForView {
  const decoded = decodeToken(token);
  if (!decoded.ok) return { token, decoded, headerText: '', payloadText: '' };
  return {
    token,
    decoded,
    headerText: JSON.stringify(decoded.header, null, 2),
    payloadText: JSON.stringify(decoded.payload, null, 2),
  };
}

/** Tokens longer than this are decoded in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;

export const DECODE_TASK: CoreTask<string, DecodedForView, string, JwtTasks> = {
  onPage: decodeForView,
  offPage: (token) => token.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./jwtWorker.ts', import.meta.url), { type: 'module' }),
    request: (token) => ({ name: 'decodeForView', args: [token] }),
    core: false,
  },
  timeoutMs: 30_000,
};
