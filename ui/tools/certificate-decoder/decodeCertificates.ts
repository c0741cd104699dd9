// The whole decode: split the input, parse each block with the library, put the
// certificates in chain order and check each link. Every library throw (a stack
// overflow on hostile DER too) becomes the block's message.
import { loadByteCodec } from '../../lib/base64';
import { certificateTitles, chainOrder, checkChain, type ChainCheck, type ChainLink } from './chain';
import { loadX509, type X509 } from './loadX509';
import { splitInput, type InputBlock } from './splitInput';
import { certificateSummary, requestSummary, type CertificateSummary, type RequestSummary } from './summaries';
import { NOT_PEM_OR_DER, notCertificate, notRequest } from './texts';

export interface TitledCertificate extends CertificateSummary {
  title: string;
}

export interface DecodeResult {
  certificates: TitledCertificate[];
  requests: RequestSummary[];
  chain?: ChainCheck;
  notes: string[];
}

export type DecodeOutcome = { ok: true; result: DecodeResult } | { ok: false; message: string };

type Certificate = InstanceType<X509['X509Certificate']>;
type Parsed =
  | { kind: 'certificate'; certificate: Certificate; summary: CertificateSummary }
  | { kind: 'csr'; summary: RequestSummary };

const messageOf = (error: unknown) => (error instanceof Error ? error.message : typeof error === 'string' ? error : '').trim();

async function parseBlock(x509: X509, block: InputBlock): Promise<Parsed | string> {
  if (block.kind !== 'request') {
    try {
      const certificate = new x509.X509Certificate(block.der.slice());
      return { kind: 'certificate', certificate, summary: await certificateSummary(x509, certificate, block.index) };
    } catch (error) {
      if (block.kind === 'certificate') return notCertificate(block.index, messageOf(error));
    }
  }
  try {
    const request = new x509.Pkcs10CertificateRequest(block.der.slice());
    return { kind: 'csr', summary: await requestSummary(x509, request, block.index) };
  } catch (error) {
    return block.kind === 'request' ? notRequest(block.index, messageOf(error)) : NOT_PEM_OR_DER;
  }
}

async function checkLinks(x509: X509, certificates: Certificate[], summaries: CertificateSummary[]): Promise<ChainLink[]> {
  const links: ChainLink[] = [];
  for (let at = 0; at + 1 < certificates.length; at++) {
    const next = certificates[at + 1];
    links.push({
      from: at,
      to: at + 1,
      issuerMatches: summaries[at].issuerText === summaries[at + 1].subjectText,
      signatureValid: await x509.certificateSignedBy(certificates[at], next.publicKey),
    });
  }
  return links;
}

export async function decodeCertificates(text: string): Promise<DecodeOutcome> {
  const split = splitInput(text, await loadByteCodec());
  if (!split.ok) return split;
  const x509 = await loadX509();
  const certificates: Certificate[] = [];
  const summaries: CertificateSummary[] = [];
  const requests: RequestSummary[] = [];
  for (const block of split.blocks) {
    const parsed = await parseBlock(x509, block);
    if (typeof parsed === 'string') return { ok: false, message: parsed };
    if (parsed.kind === 'certificate') {
      certificates.push(parsed.certificate);
      summaries.push(parsed.summary);
    } else {
      requests.push(parsed.summary);
    }
  }

  let chain: ChainCheck | undefined;
  let shown = summaries;
  let ordered = false;
  if (summaries.length >= 2) {
    const order = chainOrder(summaries);
    ordered = order !== null;
    const positions = order ?? summaries.map((_, at) => at);
    shown = positions.map((at) => summaries[at]);
    const links = await checkLinks(
      x509,
      positions.map((at) => certificates[at]),
      shown,
    );
    chain = checkChain(links, ordered, shown[shown.length - 1].selfSigned);
  }
  const titles = certificateTitles(shown.length, ordered, shown.length > 0 && shown[shown.length - 1].selfSigned);
  return {
    ok: true,
    result: { certificates: shown.map((summary, at) => ({ ...summary, title: titles[at] })), requests, chain, notes: split.notes },
  };
}
