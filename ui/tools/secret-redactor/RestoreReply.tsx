import { useMemo } from 'react';
import { restoreReply, type MappingEntry } from '../../lib/redact';
import { CodeTextarea, CopyButton, useDebouncedValue } from '../../widgets';
import { restoredText, unknownText } from './texts';

export interface RestoreReplyProps {
  /** The run's map, or null when the style is not Placeholder. */
  mapping: readonly MappingEntry[] | null;
  reply: string;
  onReply: (reply: string) => void;
}

/** Puts the original values back into an AI reply that uses the placeholders. */
export function RestoreReply({ mapping, reply, onReply }: RestoreReplyProps) {
  const source = useDebouncedValue(reply);
  const restored = useMemo(() => (mapping && source !== '' ? restoreReply(source, mapping) : null), [mapping, source]);
  return (
    <section className="redactor-list" aria-label="Restore an AI reply">
      <div className="redactor-list-header">
        <h3 className="redactor-list-title">Restore an AI reply</h3>
        {restored && <CopyButton value={restored.output} label="Copy restored" />}
      </div>
      {mapping === null ? (
        <p className="redactor-list-note">Switch to Placeholder style to put original values back into an AI reply.</p>
      ) : (
        <>
          <CodeTextarea
            className="redactor-reply"
            aria-label="AI reply"
            value={reply}
            onChange={onReply}
            placeholder="Paste the AI reply that uses placeholders such as <EMAIL_1>"
          />
          {restored && (
            <>
              <p className="redactor-list-note">{restoredText(restored.restored)}</p>
              {restored.unknown.length > 0 && (
                <p className="redactor-warning" role="alert">
                  {unknownText(restored.unknown)}
                </p>
              )}
              <CodeTextarea className="redactor-reply" aria-label="Restored reply" value={restored.output} readOnly />
            </>
          )}
        </>
      )}
    </section>
  );
}
