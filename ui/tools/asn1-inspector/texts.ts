// The ASN.1 Inspector's own sentences and choices.
import type { Asn1Format } from './asn1InspectorCore';

export const FORMATS: readonly { value: Asn1Format; label: string }[] = [
  { value: 'pem', label: 'PEM' },
  { value: 'hex', label: 'Hex' },
  { value: 'base64', label: 'Base64' },
];

export const EXAMPLE = '30 08 02 01 2a 0c 03 48 65 79';
export const FILE_LIMIT = 1_000_000;
export const FILE_TOO_LARGE = 'Files are limited to 1 MB.';
export const PLACEHOLDER = 'Paste a PEM block or choose Hex / Base64';
export const EMPTY_TITLE = 'Inspect ASN.1 structure';
export const EMPTY_HINT =
  'Definite-length DER/BER. This inspector does not validate certificate trust or enforce canonical DER.';
export const STATUS = '1 MB limit · 40 nesting levels · raw previews up to 256 bytes';
