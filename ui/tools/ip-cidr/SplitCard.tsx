import { useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, FormCard, Segmented } from '../../widgets';
import { SPLIT_TASK } from './ipCidrTasks';
import { LabelledInput } from './LabelledInput';

type SplitBy = 'count' | 'prefix';

const SPLIT_CHOICES = [
  { value: 'count', label: 'Number of subnets' },
  { value: 'prefix', label: 'Subnet prefix' },
] as const;

const LISTED = 256;

/** Equal subnets of the analysed block; the field is read at once, without the debounce. */
export function SplitCard({ block }: { block: string }) {
  const [by, setBy] = useState<SplitBy>('count');
  const [field, setField] = useState('4');
  const input = useMemo(() => ({ block, byPrefix: by === 'prefix', field }), [block, by, field]);
  const { value: answer, failure } = useCoreTask(input, SPLIT_TASK);
  const split = answer?.ok ? answer.value : null;
  const allListed = split !== null && split.cut === 0;
  const copyText = split ? split.subnets.map((subnet) => subnet.cidr).join('\n') : '';
  return (
    <FormCard
      title="Subnet Split"
      description="Split the block into equal subnets."
      actions={split && <CopyButton value={copyText} label={allListed ? 'Copy all' : `Copy first ${LISTED}`} />}
    >
      <div className="ip-cidr-split-controls">
        <Segmented label="Split by" choices={SPLIT_CHOICES} value={by} onChange={setBy} size="regular" />
        <LabelledInput
          className="ip-cidr-field-short"
          label={by === 'count' ? 'Subnets' : 'Prefix length'}
          value={field}
          onChange={setField}
          invalid={answer !== null && !answer.ok}
          numeric
        />
      </div>
      {failure && <p className="ip-cidr-error">{failure}</p>}
      {answer && !answer.ok && <p className="ip-cidr-error">{answer.message}</p>}
      {split && (
        <>
          <p className="ip-cidr-summary">{split.summary}</p>
          <div className="ip-cidr-table-frame">
            <table className="ip-cidr-table">
              <thead>
                <tr>
                  <th scope="col">Subnet</th>
                  <th scope="col">Range</th>
                  <th scope="col">
                    <span className="visually-hidden">Copy</span>
                  </th>
                </tr>
              </thead>
              <tbody>
                {split.subnets.map((subnet) => (
                  <tr key={subnet.cidr}>
                    <td>{subnet.cidr}</td>
                    <td>{subnet.range}</td>
                    <td className="ip-cidr-table-copy">
                      <CopyButton value={subnet.cidr} iconOnly label={`Copy ${subnet.cidr}`} />
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </>
      )}
    </FormCard>
  );
}
