import { CalendarCog, Clock, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { useClock } from '../../lib/time/useClock';
import {
  capText,
  CappedTextNote,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OptionSwitch,
  RowSpacer,
  ToolFaq,
  ToolbarTextButton,
  ToolWorkspace,
  useDebouncedValue,
  VirtualRows,
} from '../../widgets';
import { DIALECTS, OFF_PAGE_CHARACTERS, TRANSLATE_TASK, dialectLabel, type DialectId, type Translation } from './dateFormatCore';
import { DATE_FORMAT_FAQ } from './faq';
import { breakDown, previewInstant } from './previewTime';
import '../../widgets/formControls/formControls';
import './dateFormat.css';

const PLACEHOLDER =
  "Enter a format (e.g., 2006-01-02T15:04:05Z07:00, %Y-%m-%d, yyyy-MM-dd'T'HH:mm:ss, Y-m-d H:i:s)";

/** One line of a token and its meaning. */
const TOKEN_ROW_HEIGHT = 30;

function TokenTable({ translation }: { translation: Translation }) {
  const rows = useMemo(() => translation.parts.filter((part) => part.src !== ''), [translation]);
  if (rows.length === 0) return null;
  return (
    <>
      {translation.partCount !== undefined && (
        <CappedTextNote>
          Showing the first {countedWord(translation.parts.length, 'part')} of {translation.partCount.toLocaleString()}.
        </CappedTextNote>
      )}
      <VirtualRows count={rows.length} rowHeight={TOKEN_ROW_HEIGHT} label="Token list">
        {({ start, end, before, after }) => (
          <table className="date-format-tokens" aria-label="Tokens">
            <thead>
              <tr>
                <th scope="col">Token</th>
                <th scope="col">Meaning</th>
              </tr>
            </thead>
            <tbody>
              <RowSpacer height={before} columns={2} />
              {rows.slice(start, end).map((part, at) => (
                <tr key={start + at} data-literal={part.literal || undefined}>
                  <td>
                    <code>{part.src}</code>
                  </td>
                  <td>{part.meaning}</td>
                </tr>
              ))}
              <RowSpacer height={after} columns={2} />
            </tbody>
          </table>
        )}
      </VirtualRows>
    </>
  );
}

/** A preview of a pasted list of formats would be megabytes, laid out again every second. */
const PREVIEW_LINES = 20;
const PREVIEW_CHARACTERS = 2000;

function Preview({ label, text }: { label: string; text: string }) {
  const { shown, note } = capText(text, PREVIEW_LINES, PREVIEW_CHARACTERS);
  return (
    <div className="date-format-preview" aria-label={`${label} preview`}>
      {note ? `${shown}…` : shown}
    </div>
  );
}

export function DateFormatTranslator() {
  const [format, setFormat] = useState('');
  const [source, setSource] = useState<DialectId | 'auto'>('auto');
  const [previewText, setPreviewText] = useState('');
  const [utc, setUtc] = useState(false);
  const formatId = useId();
  const settled = useDebouncedValue(format);

  const fixed = previewInstant(previewText, utc);
  // A pasted list is previewed at the time it was read: ticking would translate all of it again every second.
  const now = useClock(fixed === null && format.length <= OFF_PAGE_CHARACTERS);
  const instant = fixed ?? now;
  const request = useMemo(
    () => (settled === '' ? null : { format: settled, source, time: breakDown(instant, utc) }),
    [settled, source, instant, utc],
  );
  const translation = useCoreTask(request, TRANSLATE_TASK).value;
  const shown = request && translation ? translation : null;
  const detectedLabel = shown?.detected ? dialectLabel(shown.dialect) : null;

  const toolbar = (
    <label className="date-format-picker">
      <span>Source</span>
      <select
        className="form-field"
        aria-label="Source dialect"
        value={source}
        onChange={(event) => setSource(event.target.value as DialectId | 'auto')}
      >
        <option value="auto">{detectedLabel ? `Auto (${detectedLabel})` : 'Auto'}</option>
        {DIALECTS.map((dialect) => (
          <option key={dialect.id} value={dialect.id}>
            {dialect.label}
          </option>
        ))}
      </select>
    </label>
  );

  const secondaryToolbar = (
    <div className="date-format-preview-bar">
      <span>Preview date</span>
      <input
        className="form-field form-field--mono"
        type="datetime-local"
        step={1}
        aria-label="Preview date"
        value={previewText}
        onChange={(event) => setPreviewText(event.target.value)}
      />
      <ToolbarTextButton icon={Clock} disabled={previewText === ''} onClick={() => setPreviewText('')}>
        Now
      </ToolbarTextButton>
      <OptionSwitch label="UTC" checked={utc} onCheckedChange={setUtc} />
    </div>
  );

  const first = (
    <EditorPane
      title="Format"
      labelFor={formatId}
      scroll={false}
      actions={format && <ToolbarTextButton icon={X} onClick={() => setFormat('')}>Clear</ToolbarTextButton>}
    >
      <div className="date-format-input">
        {isLongInput(format) ? (
          <LongInputPreview id={formatId} className="date-format-editor" text={format} />
        ) : (
          <CodeTextarea
            id={formatId}
            className="date-format-editor"
            rows={3}
            value={format}
            onChange={setFormat}
            placeholder={PLACEHOLDER}
          />
        )}
        {shown && <TokenTable translation={shown} />}
      </div>
    </EditorPane>
  );

  const second = (
    <EditorPane title="Translations">
      {shown ? (
        <ul className="date-format-rows">
          {shown.rows.map((row) => (
            <li key={row.dialect} className="date-format-row">
              <div className="date-format-row-label">
                <span>{row.label}</span>
                {row.dialect === shown.dialect && <span className="date-format-source">Source</span>}
              </div>
              <div className="date-format-row-body">
                <div className="date-format-row-line">
                  <input
                    className="form-field form-field--mono"
                    readOnly
                    aria-label={`${row.label} format`}
                    placeholder="No equivalent"
                    value={row.text}
                  />
                  <CopyButton value={row.text} accessibleName={`Copy ${row.label} format`} iconOnly />
                </div>
                <Preview label={row.label} text={row.preview} />
                {row.warnings.length > 0 && (
                  <ul className="date-format-warnings" aria-label={`${row.label} warnings`}>
                    {row.warnings.map((warning) => (
                      <li key={warning}>{warning}</li>
                    ))}
                  </ul>
                )}
              </div>
            </li>
          ))}
        </ul>
      ) : (
        <EmptyState
          icon={CalendarCog}
          title="Translations appear here"
          hint="Each row shows the format in one language, a preview, and any warnings."
        />
      )}
    </EditorPane>
  );

  const status = shown ? `Read as ${dialectLabel(shown.dialect)}${shown.detected ? ' (detected)' : ''}` : 'Ready';

  return (
    <ToolWorkspace
      id="date-format"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={
        shown &&
        shown.warnings.length > 0 && (
          <div role="status">
            <NoticeBanner>{shown.warnings.join(' ')}</NoticeBanner>
          </div>
        )
      }
      first={first}
      second={second}
      status={status}
      help={<ToolFaq items={DATE_FORMAT_FAQ} />}
    />
  );
}
