// The decoded pane's sections: the chain, each certificate and each request.
import type { ReactNode } from 'react';
import { CopyButton } from '../../widgets';
import type { ChainCheck } from './chain';
import type { TitledCertificate } from './decodeCertificates';
import type { RequestSummary } from './summaries';
import { validityOf, type ValidityState } from './validity';

export type Tone = 'success' | 'warning' | 'danger';

export const VALIDITY_TONES: Record<ValidityState, Tone> = {
  'not-yet-valid': 'warning',
  expired: 'danger',
  expiring: 'warning',
  valid: 'success',
};

const dateText = (date: Date) => `${date.toLocaleString()} (${date.toISOString()})`;

function Row({ label, children, copy, tone }: { label: string; children: ReactNode; copy?: string; tone?: Tone }) {
  return (
    <div className="cert-row">
      <dt className="cert-label">{label}</dt>
      {/* A list row holds only its term and its description, so the copy button sits in the latter. */}
      <dd className="cert-value">
        <div className="cert-value-text" data-tone={tone}>
          {children}
        </div>
        <div className="cert-copy">{copy !== undefined && <CopyButton value={copy} label={`Copy ${label}`} iconOnly />}</div>
      </dd>
    </div>
  );
}

const Lines = ({ lines }: { lines: string[] }) => (
  <>
    {lines.map((line, at) => (
      <div key={at}>{line}</div>
    ))}
  </>
);

function ListRow({ label, lines }: { label: string; lines: string[] }) {
  if (lines.length === 0) return null;
  return (
    <Row label={label} copy={lines.join('\n')}>
      <Lines lines={lines} />
    </Row>
  );
}

function altNameRow(names: { type: string; value: string }[]) {
  if (names.length === 0) return null;
  return (
    <Row label="Subject alt names" copy={names.map((name) => name.value).join('\n')}>
      <Lines lines={names.map((name) => `${name.type}: ${name.value}`)} />
    </Row>
  );
}

function Section({ title, badges, children }: { title: string; badges: string[]; children: ReactNode }) {
  return (
    <section className="cert-section" aria-label={title}>
      <h3 className="cert-heading">
        {title}
        {badges.map((badge) => (
          <span key={badge} className="cert-badge">
            {badge}
          </span>
        ))}
      </h3>
      <dl className="cert-rows">{children}</dl>
    </section>
  );
}

export function CertificateSection({ certificate }: { certificate: TitledCertificate }) {
  const validity = validityOf(certificate.notBefore, certificate.notAfter, new Date());
  const constraints = certificate.basicConstraints;
  const badges = [...(certificate.selfSigned ? ['Self-signed'] : []), `Input block ${certificate.inputIndex}`];
  return (
    <Section title={certificate.title} badges={badges}>
      <Row label="Subject" copy={certificate.subjectText}>
        <Lines lines={certificate.subject} />
      </Row>
      <Row label="Issuer" copy={certificate.issuerText}>
        <Lines lines={certificate.issuer} />
      </Row>
      <Row label="Status" tone={VALIDITY_TONES[validity.state]}>
        {validity.label}
      </Row>
      <Row label="Valid from" copy={certificate.notBefore.toISOString()}>
        {dateText(certificate.notBefore)}
      </Row>
      <Row label="Valid to" copy={certificate.notAfter.toISOString()}>
        {dateText(certificate.notAfter)}
      </Row>
      <Row label="Serial number" copy={certificate.serialNumber}>
        {certificate.serialNumber}
      </Row>
      {altNameRow(certificate.subjectAltNames)}
      <Row label="Public key" copy={certificate.publicKey}>
        {certificate.publicKey}
      </Row>
      <Row label="Signature" copy={certificate.signatureAlgorithm}>
        {certificate.signatureAlgorithm}
      </Row>
      <ListRow label="Key usage" lines={certificate.keyUsage} />
      <ListRow label="Extended key usage" lines={certificate.extendedKeyUsage} />
      <Row label="Basic constraints">
        {constraints
          ? `CA: ${constraints.ca}${constraints.pathLength !== undefined ? ` · path length ${constraints.pathLength}` : ''}${constraints.critical ? ' · critical' : ''}`
          : 'Not present'}
      </Row>
      <Row label="SHA-256" copy={certificate.sha256}>
        {certificate.sha256}
      </Row>
      <Row label="SHA-1" copy={certificate.sha1}>
        {certificate.sha1}
      </Row>
      {certificate.subjectKeyId && (
        <Row label="Subject key ID" copy={certificate.subjectKeyId}>
          {certificate.subjectKeyId}
        </Row>
      )}
      {certificate.authorityKeyId && (
        <Row label="Authority key ID" copy={certificate.authorityKeyId}>
          {certificate.authorityKeyId}
        </Row>
      )}
      <ListRow label="CRL distribution" lines={certificate.crlDistributionPoints} />
      <ListRow label="OCSP" lines={certificate.ocspUrls} />
      <ListRow label="CA issuers" lines={certificate.caIssuerUrls} />
    </Section>
  );
}

const SELF_SIGNATURE: Record<string, { text: string; tone: Tone }> = {
  true: { text: 'Signed by its own key', tone: 'success' },
  false: { text: 'Signature does not verify', tone: 'danger' },
  null: { text: 'Not checked: algorithm not supported here', tone: 'warning' },
};

export function RequestSection({ request }: { request: RequestSummary }) {
  const self = SELF_SIGNATURE[String(request.signatureValid)];
  return (
    <Section title="Certificate request" badges={[`Input block ${request.inputIndex}`]}>
      <Row label="Subject" copy={request.subjectText}>
        <Lines lines={request.subject} />
      </Row>
      {altNameRow(request.subjectAltNames)}
      <Row label="Public key" copy={request.publicKey}>
        {request.publicKey}
      </Row>
      <Row label="Signature" copy={request.signatureAlgorithm}>
        {request.signatureAlgorithm}
      </Row>
      <Row label="Self-signature" tone={self.tone}>
        {self.text}
      </Row>
      <ListRow label="Key usage" lines={request.keyUsage} />
      <ListRow label="Extended key usage" lines={request.extendedKeyUsage} />
      <Row label="SHA-256" copy={request.sha256}>
        {request.sha256}
      </Row>
    </Section>
  );
}

const SIGNATURE_WORDS = { true: 'signature verifies', false: 'signature fails', null: 'signature not checked' };

export function ChainSection({ chain, certificates }: { chain: ChainCheck; certificates: TitledCertificate[] }) {
  return (
    <Section title="Chain" badges={[]}>
      <Row label="Result" tone={chain.ok ? 'success' : 'danger'}>
        {chain.message}
      </Row>
      {chain.links.map((link) => (
        <Row key={link.from} label={`Link ${link.from + 1} → ${link.to + 1}`}>
          <div>{certificates[link.from].subjectText}</div>
          <div>{`signed by ${certificates[link.to].subjectText}`}</div>
          <div data-tone={link.issuerMatches && link.signatureValid ? undefined : 'danger'}>
            {`${link.issuerMatches ? 'Issuer matches' : 'Issuer does not match'} · ${SIGNATURE_WORDS[String(link.signatureValid) as keyof typeof SIGNATURE_WORDS]}`}
          </div>
        </Row>
      ))}
    </Section>
  );
}
