// The decoders' messages, the same whichever engine decodes.
export const BASE64_EMPTY = 'Please enter Base64 to decode.';
export const BASE64_FORMAT = 'Invalid Base64 format';
export const BASE32_EMPTY = 'Please enter Base32 to decode.';
export const BASE32_LENGTH = 'Invalid Base32 length. Check for missing or extra characters.';

export type CodecResult<T> = { ok: true; value: T } | { ok: false; error: string };
