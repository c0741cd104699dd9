import { CopyButton } from '../../widgets';

/** A labelled line of output with its copy button ("Copy Octal command"). */
export function OutputRow({ label, value, copyName }: { label: string; value: string; copyName: string }) {
  return (
    <div className="chmod-row">
      <span className="chmod-row-label">{label}</span>
      <code className="chmod-row-value">{value}</code>
      <CopyButton value={value} accessibleName={copyName} iconOnly />
    </div>
  );
}
