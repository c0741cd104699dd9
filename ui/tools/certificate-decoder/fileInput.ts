// An opened file as text for the input: PEM text as it is, DER turned into PEM.
import { FILE_LIMIT, FILE_NOT_CERTIFICATE, FILE_NOT_DER, FILE_TOO_LARGE } from './texts';
import type { X509 } from './loadX509';

export type FileText = { ok: true; text: string } | { ok: false; message: string };

const isTextByte = (byte: number) => byte === 0x09 || byte === 0x0a || byte === 0x0d || (byte >= 0x20 && byte <= 0x7e);

export function fileToInputText(bytes: Uint8Array, x509: X509): FileText {
  if (bytes.length > FILE_LIMIT) return { ok: false, message: FILE_TOO_LARGE };
  if (bytes.subarray(0, 64).every(isTextByte)) return { ok: true, text: new TextDecoder().decode(bytes) };
  if (bytes[0] !== 0x30) return { ok: false, message: FILE_NOT_CERTIFICATE };
  try {
    return { ok: true, text: new x509.X509Certificate(bytes.slice()).toString('pem') };
  } catch {
    try {
      return { ok: true, text: new x509.Pkcs10CertificateRequest(bytes.slice()).toString('pem') };
    } catch {
      return { ok: false, message: FILE_NOT_DER };
    }
  }
}
