import { useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, ToolFaq, ToolForm, useDebouncedValue } from '../../widgets';
import { BlockCard } from './BlockCard';
import { ContainsCard } from './ContainsCard';
import { EXAMPLES } from './examples';
import { FAQ } from './faq';
import { ANALYZE_TASK } from './ipCidrTasks';
import { RangeMergeCard } from './RangeMergeCard';
import { SplitCard } from './SplitCard';
import { ValueRows } from './ValueRows';
import './ipCidr.css';

/**
 * A column of cards: the block and its values, its other forms, a containment check
 * and a subnet split (these three only while the input reads), and range/merge.
 */
export function IpCidrCalculator() {
  const [text, setText] = useState(EXAMPLES[0].text);
  const source = useDebouncedValue(text);
  const { value: answer, failure } = useCoreTask(source, ANALYZE_TASK);
  const analysis = answer?.ok ? answer.value : null;
  const invalid = failure !== null || (answer !== null && !answer.ok);

  return (
    <ToolForm
      title="IP / CIDR Calculator"
      description="Type an IPv4 or IPv6 address with a prefix or a netmask. The results update as you type."
      status={invalid ? 'Invalid input' : 'Ready'}
      help={<ToolFaq items={FAQ} />}
    >
      <BlockCard text={text} onText={setText} answer={failure ? { ok: false, message: failure } : answer} />
      {analysis && (
        <>
          <FormCard
            title="Representations"
            description="The entered address in other forms. In the binary form, the network bits are in bold."
          >
            <ValueRows rows={analysis.representations} label="Representations" />
          </FormCard>
          <ContainsCard block={source} cidr={analysis.cidr} version={analysis.version} />
          <SplitCard block={source} />
        </>
      )}
      <RangeMergeCard />
    </ToolForm>
  );
}
