import { Dices, RefreshCw } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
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
  useDebouncedValue,
} from '../../widgets';
import { RANDOM_STRING_FAQ } from './faq';
import { COUNT_RULE, FORMATS, LENGTH_RULES } from './formats';
import { STRINGS_TASK, type CharacterSets, type Format } from './randomStringCore';
import './randomString.css';

const SETS: readonly { key: keyof CharacterSets; label: string }[] = [
  { key: 'lowercase', label: 'Lowercase' },
  { key: 'uppercase', label: 'Uppercase' },
  { key: 'digits', label: 'Digits' },
  { key: 'symbols', label: 'Symbols' },
];

export function RandomString() {
  const [format, setFormat] = useState<Format>('nanoid');
  // Each format keeps its own length text.
  const [lengthTexts, setLengthTexts] = useState<Record<Format, string>>({ nanoid: '21', custom: '21', hex: '16', base64url: '32' });
  const [countText, setCountText] = useState('5');
  const [prefix, setPrefix] = useState('');
  const [alphabet, setAlphabet] = useState('');
  const [sets, setSets] = useState<CharacterSets>({ lowercase: true, uppercase: true, digits: true, symbols: false });
  const [round, setRound] = useState(0);
  const ids = useId();

  const rule = LENGTH_RULES[format];
  const length = clampedField(lengthTexts[format], rule.min, rule.max, rule.start);
  const count = clampedField(countText, COUNT_RULE.min, COUNT_RULE.max, COUNT_RULE.start);
  const settledPrefix = useDebouncedValue(prefix);
  const settledAlphabet = useDebouncedValue(alphabet);
  const typedAlphabet = format === 'custom' ? settledAlphabet : '';

  const request = useMemo(
    () => ({ format, length, count, prefix: settledPrefix, alphabet: typedAlphabet, sets, round }),
    [format, length, count, settledPrefix, typedAlphabet, sets, round],
  );
  const { value, failure } = useCoreTask(request, STRINGS_TASK);
  const error = failure ?? (value && !value.ok ? value.message : null);
  const output = value?.ok ? value.text : '';

  const setLengthText = (text: string) => setLengthTexts({ ...lengthTexts, [format]: text });
  const lengthName = rule.bytes ? 'Bytes' : 'Length';
  const characters = value?.ok ? value.alphabet + (rule.bytes ? ' (encoded from random bytes)' : '') : 'None';

  const toolbar = (
    <>
      <ChoiceTabs label="Format" choices={FORMATS} value={format} onChange={setFormat} />
      <ToolbarTextButton icon={RefreshCw} onClick={() => setRound(round + 1)} disabled={Boolean(value && !value.ok)}>
        Regenerate
      </ToolbarTextButton>
    </>
  );

  const options = (
    <EditorPane title="Options">
      <div className="random-options">
        <div className="random-field">
          <label htmlFor={`${ids}-length`}>{lengthName}</label>
          <div className="random-length">
            <input
              type="range"
              aria-label={`${lengthName} slider`}
              min={rule.min}
              max={rule.max}
              value={length}
              onChange={(event) => setLengthText(event.target.value)}
            />
            <input
              id={`${ids}-length`}
              className="form-field random-number"
              type="number"
              min={rule.min}
              max={rule.max}
              value={lengthTexts[format]}
              onChange={(event) => setLengthText(event.target.value)}
              onBlur={() => setLengthText(String(length))}
            />
          </div>
        </div>
        <div className="random-field">
          <label htmlFor={`${ids}-count`}>Count</label>
          <input
            id={`${ids}-count`}
            className="form-field random-number"
            type="number"
            min={COUNT_RULE.min}
            max={COUNT_RULE.max}
            value={countText}
            onChange={(event) => setCountText(event.target.value)}
            onBlur={() => setCountText(String(count))}
          />
          <p className="random-note">1 to 500</p>
        </div>
        <div className="random-field">
          <label htmlFor={`${ids}-prefix`}>Prefix</label>
          <input
            id={`${ids}-prefix`}
            className="form-field form-field--mono"
            placeholder="Optional, e.g. user_"
            spellCheck={false}
            value={prefix}
            onChange={(event) => setPrefix(event.target.value)}
          />
        </div>
        {format === 'custom' && (
          <>
            <div className="random-sets">
              {SETS.map(({ key, label }) => (
                <OptionSwitch
                  key={key}
                  label={label}
                  checked={sets[key]}
                  disabled={alphabet !== ''}
                  onCheckedChange={(on) => setSets({ ...sets, [key]: on })}
                />
              ))}
            </div>
            <div className="random-field">
              <label htmlFor={`${ids}-alphabet`}>Alphabet</label>
              <input
                id={`${ids}-alphabet`}
                className="form-field form-field--mono"
                placeholder="Optional, e.g. 0123456789ABCDEF"
                spellCheck={false}
                value={alphabet}
                onChange={(event) => setAlphabet(event.target.value)}
              />
              <p className="random-note">A custom alphabet replaces the character sets.</p>
            </div>
          </>
        )}
        <div className="random-field">
          <span className="random-label">Characters</span>
          <code className="random-characters" aria-label="Characters">
            {characters}
          </code>
        </div>
      </div>
    </EditorPane>
  );

  const status =
    value && !value.ok ? (
      <span className="random-status-error">No alphabet</span>
    ) : value?.ok ? (
      [`~${value.bits.toLocaleString()} bits`, count === 1 ? '1 string' : `${count.toLocaleString()} strings`, `${value.alphabetSize}-character alphabet`].join(' · ')
    ) : (
      'Ready'
    );

  return (
    <ToolWorkspace
      id="random-string"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={options}
      second={
        <EditorPane title="Output" scroll={false} actions={<CopyButton value={output} label="Copy all" />}>
          {output ? (
            <TextPreview text={output} shown={output.length} label="Random strings" />
          ) : (
            <EmptyState icon={Dices} title="Random strings appear here" hint="Choose a character set or enter an alphabet." />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={RANDOM_STRING_FAQ} />}
    />
  );
}
