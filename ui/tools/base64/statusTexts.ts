import { formatByteSize } from '../../lib/byteSize';

export const READY = 'Ready';
export const INVALID_INPUT = 'Invalid input';

/** Encode direction: input bytes (the file's, or the text's UTF-8) and output characters. */
export const encodeStatus = (inputBytes: number, outputCharacters: number): string =>
  outputCharacters === 0 ? READY : `${formatByteSize(inputBytes)} in · ${formatByteSize(outputCharacters)} out`;

/** Decode direction, after a successful decode. */
export const decodeStatus = (trimmedInputCharacters: number, decodedBytes: number, binary: boolean): string =>
  `${formatByteSize(trimmedInputCharacters)} in · ${formatByteSize(decodedBytes)} out${binary ? ' (binary)' : ''}`;
