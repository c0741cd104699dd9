import { Terminal, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OptionSwitch,
  OutputPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { CONVERT_TASK, LANGUAGES, type LanguageId } from './curlToCodeCore';
import { CURL_TO_CODE_FAQ } from './faq';
import { CREDENTIALS_NOTICE, PLACEHOLDER, requestNotices, requestSummary } from './requestSummary';
import './curlToCode.css';

export function CurlToCode() {
  const [command, setCommand] = useState('');
  const [language, setLanguage] = useState<LanguageId>('js');
  const [rustAsync, setRustAsync] = useState(false);
  const settled = useDebouncedValue(command);
  const input = useMemo(
    () => (settled.trim() === '' ? null : { command: settled, language, async: rustAsync }),
    [settled, language, rustAsync],
  );
  const { value, failure } = useCoreTask(input, CONVERT_TASK);
  const commandId = useId();
  const label = LANGUAGES.find((entry) => entry.value === language)?.label ?? '';

  const shown = input ? value : null;
  const error = input ? (failure ?? (shown && !shown.ok ? shown.message : null)) : null;
  const converted = shown?.ok && !error ? shown : null;
  const code = converted ? converted.code : '';

  const notice = error ? (
    <NoticeBanner tone="error">{error}</NoticeBanner>
  ) : converted ? (
    <div className="curl-notices">
      {requestNotices(converted.request).map((text, index) => (
        <NoticeBanner key={index}>{text}</NoticeBanner>
      ))}
      {converted.request.credentials && (
        <div className="curl-notice-dimmed">
          <NoticeBanner>{CREDENTIALS_NOTICE}</NoticeBanner>
        </div>
      )}
    </div>
  ) : null;

  const status = error ? (
    <span className="curl-status-error">Invalid command</span>
  ) : converted ? (
    requestSummary(converted.request)
  ) : (
    'Ready'
  );

  const toolbar = (
    <>
      <ChoiceTabs label="Language" choices={LANGUAGES} value={language} onChange={setLanguage} />
      {language === 'rust' && <OptionSwitch label="Async (Tokio)" checked={rustAsync} onCheckedChange={setRustAsync} />}
    </>
  );

  return (
    <ToolWorkspace
      id="curl-to-code"
      toolbar={toolbar}
      notice={notice}
      first={
        <EditorPane
          title="cURL command"
          labelFor={commandId}
          scroll={false}
          actions={command && <ToolbarTextButton icon={X} onClick={() => setCommand('')}>Clear</ToolbarTextButton>}
        >
          {isLongInput(command) ? (
            <LongInputPreview id={commandId} text={command} />
          ) : (
            <CodeTextarea id={commandId} value={command} onChange={setCommand} placeholder={PLACEHOLDER} wrap="off" />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title={label} scroll={false} actions={<CopyButton value={code} label={`Copy ${label}`} />}>
          {code ? (
            <OutputPreview text={code} label={label} wrap="off" />
          ) : (
            <EmptyState
              icon={Terminal}
              title={`${label} code appears here`}
              hint="Paste a curl command on the left, for example from a browser's Copy as cURL menu."
            />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={CURL_TO_CODE_FAQ} />}
    />
  );
}
