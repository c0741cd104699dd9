import { Check, Hash } from 'lucide-react';
import { useState } from 'react';
import { ChoiceTabs, FormCard, ToolFaq, ToolForm, type Choice } from '../../widgets';
import { BCRYPT_FAQ } from './faq';
import { HashTab } from './HashTab';
import { useTaskWorker } from '../../lib/worker/useTaskWorker';
import { startBcryptWorker } from './bcryptJobs';
import type { BcryptTasks } from './bcryptWorker';
import { VerifyTab } from './VerifyTab';
import './bcryptGenerator.css';

type Tab = 'hash' | 'verify';

const TABS: readonly Choice<Tab>[] = [
  { value: 'hash', label: 'Hash Password', icon: <Hash size={14} aria-hidden="true" /> },
  { value: 'verify', label: 'Verify Hash', icon: <Check size={14} aria-hidden="true" /> },
];

export function BcryptGenerator() {
  const [tab, setTab] = useState<Tab>('hash');
  const jobs = useTaskWorker<BcryptTasks>(startBcryptWorker, { name: 'bcrypt' });

  return (
    <ToolForm
      title="Bcrypt Generator"
      description="Hash a password with bcrypt at a chosen cost, or check a password against a bcrypt hash."
      help={<ToolFaq items={BCRYPT_FAQ} />}
    >
      <div className="bcrypt-tabs">
        <ChoiceTabs label="Mode" choices={TABS} value={tab} onChange={setTab} />
      </div>
      <FormCard label={tab === 'hash' ? 'Hash Password' : 'Verify Hash'}>
        {/* Both stay mounted so that each tab keeps its fields. */}
        <div hidden={tab !== 'hash'}>
          <HashTab jobs={jobs} />
        </div>
        <div hidden={tab !== 'verify'}>
          <VerifyTab jobs={jobs} />
        </div>
      </FormCard>
    </ToolForm>
  );
}
