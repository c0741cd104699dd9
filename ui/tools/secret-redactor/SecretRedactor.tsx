import { ChevronDown, ChevronUp, ShieldCheck } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { DETECTORS, detectorsOn, type DetectorId, type MaskStyle } from '../../lib/redact';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OutputPreview,
  Segmented,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type SegmentedChoice,
} from '../../widgets';
import { DetectorsPanel } from './DetectorsPanel';
import { SECRET_REDACTOR_FAQ } from './faq';
import { FindingsList } from './FindingsList';
import { PlaceholderMap } from './PlaceholderMap';
import type { RedactJob } from './redactJob';
import { RestoreReply } from './RestoreReply';
import { detectorsButtonText, statusText } from './texts';
import { useRedaction } from './useRedaction';
import './secretRedactor.css';

const STYLES: readonly SegmentedChoice<MaskStyle>[] = [
  { value: 'label', label: 'Label' },
  { value: 'partial', label: 'Partial' },
  { value: 'placeholder', label: 'Placeholder' },
];

export function SecretRedactor() {
  const [input, setInput] = useState('');
  const [style, setStyle] = useState<MaskStyle>('placeholder');
  const [on, setOn] = useState(() => detectorsOn());
  const [keepPrivateIps, setKeepPrivateIps] = useState(true);
  const [panelOpen, setPanelOpen] = useState(false);
  const [showValues, setShowValues] = useState(false);
  const [reply, setReply] = useState('');
  const source = useDebouncedValue(input);
  const inputId = useId();
  const outputId = useId();

  const job = useMemo<RedactJob | null>(
    () => (source === '' ? null : { text: source, style, detectors: on, keepPrivateIps }),
    [source, style, on, keepPrivateIps],
  );
  const { result, pending, error } = useRedaction(job);
  const shown = input === '' ? null : result;
  const onCount = DETECTORS.filter((detector) => on[detector.id]).length;
  const Chevron = panelOpen ? ChevronUp : ChevronDown;

  const toolbar = (
    <>
      <Segmented label="Mask style" choices={STYLES} value={style} onChange={setStyle} />
      <ToolbarTextButton aria-expanded={panelOpen} onClick={() => setPanelOpen(!panelOpen)}>
        {detectorsButtonText(onCount, DETECTORS.length)}
        <Chevron size={14} aria-hidden="true" />
      </ToolbarTextButton>
    </>
  );

  const notice = (
    <>
      {panelOpen && (
        <DetectorsPanel
          on={on}
          onToggle={(id: DetectorId, checked: boolean) => setOn((previous) => ({ ...previous, [id]: checked }))}
          keepPrivateIps={keepPrivateIps}
          onKeepPrivateIps={setKeepPrivateIps}
        />
      )}
      {error && input !== '' && <NoticeBanner tone="error">{error}</NoticeBanner>}
    </>
  );

  const first = (
    <EditorPane
      title="Text to redact"
      labelFor={inputId}
      scroll={false}
      actions={<ClearButton shown={input !== ''} onClear={() => setInput('')} />}
    >
      {isLongInput(input) ? (
        <LongInputPreview id={inputId} text={input} />
      ) : (
        <CodeTextarea
          id={inputId}
          value={input}
          onChange={setInput}
          placeholder="Paste logs, code, or config to mask secrets and personal data before you share it"
        />
      )}
    </EditorPane>
  );

  const mapping = style === 'placeholder' ? (shown?.mapping ?? []) : null;
  const second = (
    <EditorPane
      title="Redacted"
      labelFor={input === '' ? undefined : outputId}
      scroll={false}
      actions={<CopyButton value={shown?.output ?? ''} label="Copy redacted" />}
    >
      {input === '' ? (
        <EmptyState
          icon={ShieldCheck}
          title="Redacted text appears here"
          hint="API keys, tokens, passwords, emails, and other personal data are masked as you type."
        />
      ) : (
        <div className="redactor-result">
          <OutputPreview id={outputId} className="redactor-output" text={shown?.output ?? ''} wrap="soft" />
          <div className="redactor-lists">
            <FindingsList findings={shown?.findings ?? []} />
            {mapping && mapping.length > 0 && (
              <PlaceholderMap mapping={mapping} showValues={showValues} onShowValues={setShowValues} />
            )}
            <RestoreReply mapping={mapping} reply={reply} onReply={setReply} />
          </div>
        </div>
      )}
    </EditorPane>
  );

  return (
    <ToolWorkspace
      id="secret-redactor"
      toolbar={toolbar}
      notice={panelOpen || error ? notice : undefined}
      first={first}
      second={second}
      status={statusText(shown, input !== '', pending, error)}
      help={<ToolFaq items={SECRET_REDACTOR_FAQ} />}
    />
  );
}
