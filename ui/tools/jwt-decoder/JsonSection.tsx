// A titled block of text with its copy button: the decoded header and payload,
// and the derived public key and JWK.
import { CodeBlock, CopyButton } from '../../widgets';

export function JsonSection({ title, text, copyLabel }: { title: string; text: string; copyLabel: string }) {
  return (
    <section className="jwt-section" aria-label={title}>
      <div className="jwt-section-head">
        <h3>{title}</h3>
        <CopyButton value={text} label={copyLabel} />
      </div>
      <CodeBlock text={text} />
    </section>
  );
}
