import type { EncodeOptions } from './types';

export interface EncodeRequest {
  id: number;
  options: EncodeOptions;
  width: number;
  height: number;
  /** The pixel bytes, transferred. */
  data: Uint8Array | Uint8ClampedArray;
}

export type EncodeReply =
  | { id: number; result: { bytes: Uint8Array; width: number; height: number } }
  | { id: number; error: string };

/** The answer when an error carries no message of its own. */
export const ENCODING_FAILED = 'Encoding failed.';

export function errorMessage(error: unknown): string {
  return error instanceof Error && error.message ? error.message : ENCODING_FAILED;
}
