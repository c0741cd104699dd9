import { Quote, RefreshCw } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { clampedField } from '../../lib/integerField';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  OptionSwitch,
  TextPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
} from '../../widgets';
import { LOREM_FAQ } from './faq';
import { FORMATS, KINDS } from './kinds';
import { LOREM_TASK, type Kind } from './loremCore';
import './loremIpsum.css';

export function LoremIpsum() {
  const [kind, setKind] = useState<Kind>('paragraphs');
  // Each kind keeps its own count text.
  const [countTexts, setCountTexts] = useState<Record<Kind, string>>(
    () => Object.fromEntries(KINDS.map((k) => [k.value, String(k.start)])) as Record<Kind, string>,
  );
  const [format, setFormat] = useState<'text' | 'json'>('text');
  const [loremStart, setLoremStart] = useState(true);
  const [round, setRound] = useState(0);
  const id = useId();

  const info = KINDS.find((k) => k.value === kind)!;
  const count = clampedField(countTexts[kind], 1, 1000, info.start);
  const setCountText = (text: string) => setCountTexts({ ...countTexts, [kind]: text });

  const request = useMemo(() => ({ kind, count, loremStart, json: format === 'json', round }), [kind, count, loremStart, format, round]);
  const { value, failure } = useCoreTask(request, LOREM_TASK);
  const output = value ?? '';

  const toolbar = (
    <>
      <ChoiceTabs label="Content" choices={KINDS} value={kind} onChange={setKind} />
      <ToolbarTextButton icon={RefreshCw} onClick={() => setRound(round + 1)}>
        Regenerate
      </ToolbarTextButton>
    </>
  );

  return (
    <ToolWorkspace
      id="lorem-generator"
      toolbar={toolbar}
      notice={failure && <NoticeBanner tone="error">{failure}</NoticeBanner>}
      first={
        <EditorPane title="Options">
          <div className="lorem-options">
            <div className="lorem-field">
              <label htmlFor={`${id}-count`}>Count</label>
              <input
                id={`${id}-count`}
                className="form-field lorem-count"
                type="number"
                min={1}
                max={1000}
                value={countTexts[kind]}
                onChange={(event) => setCountText(event.target.value)}
                onBlur={() => setCountText(String(count))}
              />
              <p className="lorem-note">1 to 1,000 {info.plural}</p>
            </div>
            <div className="lorem-field">
              <span className="lorem-label">Format</span>
              <ChoiceTabs label="Format" choices={FORMATS} value={format} onChange={setFormat} />
            </div>
            {info.text && <OptionSwitch label={'Start with "Lorem ipsum"'} checked={loremStart} onCheckedChange={setLoremStart} />}
          </div>
        </EditorPane>
      }
      second={
        <EditorPane title="Output" scroll={false} actions={<CopyButton value={output} label="Copy all" />}>
          {output ? (
            <TextPreview text={output} shown={output.length} label="Generated text" wrap="soft" />
          ) : (
            <EmptyState icon={Quote} title="Placeholder text appears here" />
          )}
        </EditorPane>
      }
      status={output ? `${countedWord(count, info.singular, info.plural)} · ${countedWord(output.length, 'character')}` : 'Ready'}
      help={<ToolFaq items={LOREM_FAQ} />}
    />
  );
}
