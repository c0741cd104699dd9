import type { ErrorContext, ReadError } from './jsonCore';

export interface ReadErrorAlertProps {
  error: ReadError;
  context: ErrorContext | null;
  /** None when the input is shown read-only, cut short, and cannot select the spot. */
  onShow?: () => void;
}

/** "Invalid JSON." with the position and message, a way to the spot, and the line with a caret. */
export function ReadErrorAlert({ error, context, onShow }: ReadErrorAlertProps) {
  return (
    <div className="json-error" role="alert">
      <div className="json-error-line">
        <strong>Invalid JSON.</strong>
        {` Line ${error.line}, column ${error.column}: ${error.message} `}
        {onShow && (
          <button type="button" className="json-error-show" onClick={onShow}>
            Show in input
          </button>
        )}
      </div>
      {context && (
        <pre className="json-error-context" aria-label="Error context">
          {context.text}
          {'\n'}
          {' '.repeat(context.caretColumn)}^
        </pre>
      )}
    </div>
  );
}

/** The one character at the offset (both halves of a surrogate pair), or an empty range at the end. */
export function characterRange(text: string, offset: number): [number, number] {
  const start = Math.min(Math.max(0, offset), text.length);
  if (start === text.length) return [start, start];
  const unit = text.charCodeAt(start);
  const next = text.charCodeAt(start + 1);
  const pair = unit >= 0xd800 && unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff;
  return [start, start + (pair ? 2 : 1)];
}
