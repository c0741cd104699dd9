import { Regex } from 'lucide-react';
import { useState, type ClipboardEvent } from 'react';
import { FLAG_ORDER, toggleFlag } from '../../lib/regex';
import {
  ChoiceTabs,
  ClearButton,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  ToolFaq,
  ToolWorkspace,
  type Choice,
  ToolbarSelect,
} from '../../widgets';
import { CheatSheet } from './CheatSheet';
import { REGEX_TESTER_FAQ } from './faq';
import { HighlightedText, TEXT_ID } from './HighlightedText';
import { MatchList } from './MatchList';
import { PRESET_FLAGS, PRESETS } from './presets';
import { parseRegexLiteral, regexLiteral } from './regexLiteral';
import { FLAG_TITLES, statusText, truncationNotice } from './texts';
import { useRegexRun, type Mode } from './useRegexRun';
import './regexTester.css';

const MODES: readonly Choice<Mode>[] = [
  { value: 'match', label: 'Match' },
  { value: 'replace', label: 'Replace' },
];

// The select always shows its placeholder: choosing fills the fields, and the preset is not kept.
const PRESET_CHOICES = [{ value: '', label: 'Choose…', disabled: true }, ...PRESETS.map((preset) => ({ value: preset.name, label: preset.name }))];

export function RegexTester() {
  const [pattern, setPattern] = useState('');
  const [flags, setFlags] = useState('g');
  const [text, setText] = useState('');
  const [mode, setMode] = useState<Mode>('match');
  const [replacement, setReplacement] = useState('');
  const result = useRegexRun({ pattern, flags, text, mode, replacement });
  const error = result && !result.ok ? result.error : null;
  const matches = result?.ok ? result.matches : [];

  // A literal pasted over the whole field (or into an empty one) sets pattern and flags.
  const pasteLiteral = (event: ClipboardEvent<HTMLInputElement>) => {
    const field = event.currentTarget;
    const whole = field.value === '' || (field.selectionStart === 0 && field.selectionEnd === field.value.length);
    if (!whole) return;
    const literal = parseRegexLiteral(event.clipboardData.getData('text/plain'));
    if (!literal) return;
    event.preventDefault();
    setPattern(literal.pattern);
    setFlags(literal.flags);
  };

  const choosePreset = (name: string) => {
    const preset = PRESETS.find((candidate) => candidate.name === name);
    if (!preset) return;
    setPattern(preset.pattern);
    setFlags(PRESET_FLAGS);
    if (text === '') setText(preset.sample);
  };

  const toolbar = (
    <>
      <ChoiceTabs label="Mode" choices={MODES} value={mode} onChange={setMode} />
      <div className="regex-flags" role="group" aria-label="Flags">
        {[...FLAG_ORDER].map((flag) => (
          <button
            key={flag}
            type="button"
            className="regex-flag"
            aria-pressed={flags.includes(flag)}
            aria-label={FLAG_TITLES[flag]}
            title={FLAG_TITLES[flag]}
            onClick={() => setFlags((current) => toggleFlag(current, flag))}
          >
            {flag}
          </button>
        ))}
      </div>
      <ToolbarSelect label="Preset" value="" choices={PRESET_CHOICES} onChange={choosePreset} />
    </>
  );

  const secondaryToolbar = (
    <div className="regex-fields">
      <div className="regex-pattern">
        <span className="regex-slash" aria-hidden="true">
          /
        </span>
        <input
          className="toolbar-field regex-pattern-field"
          aria-label="Pattern"
          placeholder="Enter regex pattern, e.g. (\d+)-(\w+)"
          aria-invalid={error !== null}
          spellCheck={false}
          autoComplete="off"
          value={pattern}
          onChange={(event) => setPattern(event.target.value)}
          onPaste={pasteLiteral}
        />
        <span className="regex-slash" aria-hidden="true">
          /{flags}
        </span>
        <CopyButton iconOnly label="Copy pattern as a regex literal" value={() => regexLiteral(pattern, flags)} />
      </div>
      {mode === 'replace' && (
        <input
          className="toolbar-field regex-replacement-field"
          aria-label="Replace with"
          placeholder="e.g. $2: $1 or $<name>"
          spellCheck={false}
          autoComplete="off"
          value={replacement}
          onChange={(event) => setReplacement(event.target.value)}
        />
      )}
    </div>
  );

  const notice = truncationNotice(result);
  const second =
    mode === 'replace' ? (
      <EditorPane
        title="Replaced text"
        scroll={false}
        actions={<CopyButton label="Copy replaced text" value={result?.ok ? (result.replaced ?? '') : ''} />}
      >
        {result?.ok && result.replaced !== undefined ? (
          <textarea className="code-textarea" aria-label="Replaced text" readOnly value={result.replaced} />
        ) : pattern === '' ? (
          <EmptyState icon={Regex} title="Enter a pattern" hint="Matches and groups appear here as you type." />
        ) : (
          <EmptyState icon={Regex} title="Replaced text appears here" />
        )}
      </EditorPane>
    ) : (
      <EditorPane
        title={result?.ok ? `Matches (${matches.length.toLocaleString()})` : 'Matches'}
        actions={
          <CopyButton label="Copy matches, one per line" value={matches.map((match) => match.value).join('\n')} />
        }
      >
        {pattern === '' ? (
          <EmptyState icon={Regex} title="Enter a pattern" hint="Matches and groups appear here as you type." />
        ) : matches.length > 0 ? (
          <MatchList matches={matches} />
        ) : (
          <EmptyState icon={Regex} title={error ? 'Fix the pattern to see matches' : 'No matches'} />
        )}
      </EditorPane>
    );

  return (
    <ToolWorkspace
      id="regex-generator"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={
        error ? <NoticeBanner tone="error">{error}</NoticeBanner> : notice ? <NoticeBanner>{notice}</NoticeBanner> : null
      }
      first={
        <EditorPane
          title="Test text"
          labelFor={TEXT_ID}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}
        >
          {isLongInput(text) ? (
            <LongInputPreview id={TEXT_ID} text={text} />
          ) : (
            <HighlightedText text={text} matches={error ? [] : matches} onChange={setText} />
          )}
        </EditorPane>
      }
      second={second}
      status={statusText(pattern, result)}
      help={
        <>
          <CheatSheet />
          <ToolFaq items={REGEX_TESTER_FAQ} />
        </>
      }
    />
  );
}
