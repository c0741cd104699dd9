// Summaries of parsed certificates and requests, built from the library's objects.
import type { X509 } from './loadX509';
import {
  bytesHexPairs,
  hexPairs,
  keyUsageNames,
  nameAttributes,
  publicKeyText,
  purposeText,
  sanKind,
  signatureText,
  type JsonName,
} from './textForms';

type Certificate = InstanceType<X509['X509Certificate']>;
type Request = InstanceType<X509['Pkcs10CertificateRequest']>;
type Extension = InstanceType<X509['Extension']>;

export interface AltName {
  type: string;
  value: string;
}

export interface CertificateSummary {
  kind: 'certificate';
  inputIndex: number;
  subject: string[];
  issuer: string[];
  subjectText: string;
  issuerText: string;
  serialNumber: string;
  notBefore: Date;
  notAfter: Date;
  subjectAltNames: AltName[];
  publicKey: string;
  signatureAlgorithm: string;
  keyUsage: string[];
  extendedKeyUsage: string[];
  basicConstraints: { ca: boolean; pathLength?: number; critical: boolean } | null;
  sha1: string;
  sha256: string;
  subjectKeyId: string;
  authorityKeyId: string;
  crlDistributionPoints: string[];
  ocspUrls: string[];
  caIssuerUrls: string[];
  selfSigned: boolean;
  /** Kept for the chain check; left out of the export. */
  pem: string;
}

export interface RequestSummary {
  kind: 'csr';
  inputIndex: number;
  subject: string[];
  subjectText: string;
  subjectAltNames: AltName[];
  publicKey: string;
  signatureAlgorithm: string;
  keyUsage: string[];
  extendedKeyUsage: string[];
  signatureValid: boolean | null;
  sha256: string;
}

async function fingerprint(algorithm: 'SHA-1' | 'SHA-256', der: ArrayBuffer): Promise<string> {
  return bytesHexPairs(new Uint8Array(await crypto.subtle.digest(algorithm, der)));
}

/** The key's name; an RSA key without a stated size is measured from its modulus. */
function keyText(x509: X509, key: Certificate['publicKey']): string {
  const algorithm = key.algorithm as { name: string; modulusLength?: number };
  if (algorithm.name.startsWith('RSA') && algorithm.modulusLength === undefined) {
    return publicKeyText({ ...algorithm, modulusLength: x509.rsaModulusBits(key.rawData) });
  }
  return publicKeyText(algorithm);
}

function usages(x509: X509, extensions: readonly Extension[]) {
  const find = <T extends Extension>(type: abstract new (...args: never[]) => T) =>
    extensions.find((extension): extension is T => extension instanceof type) ?? null;
  const altNames = find(x509.SubjectAlternativeNameExtension);
  const keyUsage = find(x509.KeyUsagesExtension);
  const extendedKeyUsage = find(x509.ExtendedKeyUsageExtension);
  return {
    subjectAltNames: (altNames?.names.items ?? []).map((name) => ({ type: sanKind(name.type), value: name.value })),
    keyUsage: keyUsage ? keyUsageNames(keyUsage.usages) : [],
    extendedKeyUsage: (extendedKeyUsage?.usages ?? []).map((oid) => purposeText(String(oid))),
    find,
  };
}

export async function certificateSummary(x509: X509, certificate: Certificate, inputIndex: number): Promise<CertificateSummary> {
  const { subjectAltNames, keyUsage, extendedKeyUsage, find } = usages(x509, certificate.extensions);
  const constraints = find(x509.BasicConstraintsExtension);
  const subjectKey = find(x509.SubjectKeyIdentifierExtension);
  const authorityKey = find(x509.AuthorityKeyIdentifierExtension);
  const distribution = find(x509.CRLDistributionPointsExtension);
  const access = find(x509.AuthorityInfoAccessExtension);
  const subjectText = nameAttributes(certificate.subjectName.toJSON() as JsonName).join(', ');
  const issuerText = nameAttributes(certificate.issuerName.toJSON() as JsonName).join(', ');
  // A signature the engine cannot check does not take the mark away; one that fails does.
  const selfSigned = subjectText === issuerText && (await x509.certificateSignedBy(certificate, certificate.publicKey)) !== false;
  return {
    kind: 'certificate',
    inputIndex,
    subject: nameAttributes(certificate.subjectName.toJSON() as JsonName),
    issuer: nameAttributes(certificate.issuerName.toJSON() as JsonName),
    subjectText,
    issuerText,
    serialNumber: hexPairs(certificate.serialNumber),
    notBefore: certificate.notBefore,
    notAfter: certificate.notAfter,
    subjectAltNames,
    publicKey: keyText(x509, certificate.publicKey),
    signatureAlgorithm: signatureText(certificate.signatureAlgorithm),
    keyUsage,
    extendedKeyUsage,
    basicConstraints: constraints
      ? { ca: constraints.ca, ...(constraints.pathLength !== undefined && { pathLength: constraints.pathLength }), critical: constraints.critical }
      : null,
    sha1: await fingerprint('SHA-1', certificate.rawData),
    sha256: await fingerprint('SHA-256', certificate.rawData),
    subjectKeyId: subjectKey ? hexPairs(subjectKey.keyId) : '',
    authorityKeyId: authorityKey?.keyId ? hexPairs(authorityKey.keyId) : '',
    crlDistributionPoints: (distribution?.distributionPoints ?? []).flatMap((point) =>
      (point.distributionPoint?.fullName ?? []).flatMap((name) => (name.uniformResourceIdentifier ? [name.uniformResourceIdentifier] : [])),
    ),
    ocspUrls: (access?.ocsp ?? []).map((name) => name.value),
    caIssuerUrls: (access?.caIssuers ?? []).map((name) => name.value),
    selfSigned,
    pem: certificate.toString('pem'),
  };
}

export async function requestSummary(x509: X509, request: Request, inputIndex: number): Promise<RequestSummary> {
  const { subjectAltNames, keyUsage, extendedKeyUsage } = usages(x509, request.extensions);
  const subject = nameAttributes(request.subjectName.toJSON() as JsonName);
  return {
    kind: 'csr',
    inputIndex,
    subject,
    subjectText: subject.join(', '),
    subjectAltNames,
    publicKey: keyText(x509, request.publicKey),
    signatureAlgorithm: signatureText(request.signatureAlgorithm),
    keyUsage,
    extendedKeyUsage,
    signatureValid: await x509.requestSelfSigned(request),
    sha256: await fingerprint('SHA-256', request.rawData),
  };
}
