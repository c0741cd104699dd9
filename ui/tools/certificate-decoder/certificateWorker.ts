// The Certificate Decoder's worker: long inputs (a bundle of many certificates, or a large
// file that is none) are split, parsed and checked here, so the page keeps answering.
import { serveCoreTasks, type CoreServed } from '../../lib/core/serveCoreTasks';
import { decodeCertificates } from './decodeCertificates';

// The core reaches the decode through the Base64 reader, which loads it itself.
const handlers = { decode: (_core: unknown, text: string) => decodeCertificates(text) };
export type CertificateTasks = CoreServed<typeof handlers>;

serveCoreTasks(handlers);
