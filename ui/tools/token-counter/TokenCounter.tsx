import { useId, useState } from 'react';
import {
  ESTIMATE_MODELS,
  estimate,
  textStatistics,
  type Estimate,
  type EstimateModelId,
} from '../../lib/tokens';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OptionSwitch,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { ContextSection, START_CONTEXT_SIZE } from './ContextSection';
import { CostSection } from './CostSection';
import { CountsList } from './CountsList';
import { TokenView } from './TokenView';
import { countsJson, statusText, TEXT_PLACEHOLDER, TOKEN_COUNTER_FAQ, wholeNumber } from './texts';
import { usePriceRows } from './usePriceRows';
import { useTextStatistics } from './useTextStatistics';
import { useTokenCount } from './useTokenCount';
import './tokenCounter.css';

// Counting is heavier than most tools' work, so the text waits a little longer to settle.
const COUNT_DEBOUNCE_MS = 250;

function estimatesOf(count: number, statistics: ReturnType<typeof textStatistics>): Record<EstimateModelId, Estimate> {
  return Object.fromEntries(ESTIMATE_MODELS.map((model) => [model.id, estimate(model.id, count, statistics)])) as Record<
    EstimateModelId,
    Estimate
  >;
}

export function TokenCounter() {
  const [text, setText] = useState('');
  const [showTokens, setShowTokens] = useState(false);
  const [contextSize, setContextSize] = useState(START_CONTEXT_SIZE);
  const [outputText, setOutputText] = useState('0');
  const [rows, setRows] = usePriceRows();
  const settled = useDebouncedValue(text, COUNT_DEBOUNCE_MS);
  const counting = useTokenCount(settled, showTokens);
  const inputId = useId();

  const statistics = useTextStatistics(settled);
  const count = counting.result?.count ?? null;
  // The rule of thumb needs no tokenizer, so it shows before the first count arrives.
  const estimates = statistics ? estimatesOf(count ?? 0, statistics) : null;
  const outputTokens = wholeNumber(outputText);

  const toolbar = (
    <>
      <OptionSwitch label="Show tokens" checked={showTokens} onCheckedChange={setShowTokens} />
      <CopyButton
        label="Copy counts"
        value={count !== null && statistics && estimates ? countsJson(count, estimates, statistics) : ''}
      />
    </>
  );

  return (
    <ToolWorkspace
      id="token-counter"
      toolbar={toolbar}
      notice={counting.failure && <NoticeBanner tone="error">{counting.failure}</NoticeBanner>}
      first={
        <EditorPane title="Text" labelFor={inputId} scroll={false} actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}>
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea id={inputId} value={text} onChange={setText} placeholder={TEXT_PLACEHOLDER} />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="Counts">
          <div className="token-counter">
            <CountsList count={count} statistics={statistics} estimates={estimates} />
            {showTokens && <TokenView hasText={statistics !== null} result={counting.result} />}
            <ContextSection used={(count ?? 0) + outputTokens} sizeText={contextSize} onSizeChange={setContextSize} />
            <CostSection
              count={count ?? 0}
              statistics={statistics ?? textStatistics('')}
              outputText={outputText}
              outputTokens={outputTokens}
              onOutputChange={setOutputText}
              rows={rows}
              onRowsChange={setRows}
            />
          </div>
        </EditorPane>
      }
      status={statusText(count, counting.pending || (settled !== '' && !statistics), statistics, counting.failure !== null)}
      help={<ToolFaq items={TOKEN_COUNTER_FAQ} />}
    />
  );
}
