import { FormCard } from '../../widgets';
import { EXAMPLES } from './examples';
import type { Answer, BlockAnalysis } from './ipCidrCore';
import { LabelledInput } from './LabelledInput';
import { ValueRows } from './ValueRows';

export const PLACEHOLDER = '10.0.0.0/8, 2001:db8::/32, 192.168.1.10 255.255.255.0';

/**
 * An error quotes what was typed; a pasted document would make the alert a megabyte of text
 * laid out again on every key, so it shows the quote's start.
 */
const MESSAGE_SHOWN = 300;
const shownMessage = (message: string) => (message.length > MESSAGE_SHOWN ? `${message.slice(0, MESSAGE_SHOWN)}…` : message);

export interface BlockCardProps {
  text: string;
  onText(text: string): void;
  answer: Answer<BlockAnalysis> | null;
}

/** The main field with the examples, then what the block holds. */
export function BlockCard({ text, onText, answer }: BlockCardProps) {
  const invalid = answer !== null && !answer.ok;
  const analysis = answer?.ok ? answer.value : null;
  return (
    <FormCard label="IP / CIDR Calculator">
      <div className="ip-cidr-field-row">
        <LabelledInput
          label="Address or CIDR block"
          value={text}
          onChange={onText}
          placeholder={PLACEHOLDER}
          invalid={invalid}
        />
        <select
          className="ip-cidr-examples"
          aria-label="Examples"
          value=""
          onChange={(event) => event.target.value !== '' && onText(event.target.value)}
        >
          <option value="">Examples</option>
          {EXAMPLES.map((example) => (
            <option key={example.name} value={example.text}>
              {example.name}
            </option>
          ))}
        </select>
      </div>
      {answer && !answer.ok && (
        <div className="ip-cidr-alert" role="alert">
          {shownMessage(answer.message)}
        </div>
      )}
      {analysis && (
        <>
          {analysis.hostLine && <p className="ip-cidr-host-line">{analysis.hostLine}</p>}
          <div className="ip-cidr-badges">
            <span className="ip-cidr-badge" data-kind="version">
              IPv{analysis.version}
            </span>
            <span className="ip-cidr-badge" data-kind="type">
              {analysis.type}
            </span>
            {analysis.ipv4Class && <span className="ip-cidr-badge">Class {analysis.ipv4Class}</span>}
            <span className="ip-cidr-type-detail">{analysis.detail}</span>
          </div>
          <ValueRows rows={analysis.rows} label="Block" />
          <p className="ip-cidr-note">{analysis.note}</p>
        </>
      )}
    </FormCard>
  );
}
