/** The answer when an error carries no message of its own. */
export const ENCODING_FAILED = 'Encoding failed.';

export function errorMessage(error: unknown): string {
  return error instanceof Error && error.message ? error.message : ENCODING_FAILED;
}
