// One output block of the Formats pane: title, copy and save, and the text.
import { Download } from 'lucide-react';
import { saveBlob } from '../../bridge/saveBlob';
import { CodeBlock, CopyButton, notifications } from '../../widgets';

export const SAVE_FAILED = 'Could not save the file.';

/** Saves the text with a final line break through the one save path, and says how it went. */
export async function saveKeyText(text: string, name: string): Promise<void> {
  try {
    const body = text.endsWith('\n') ? text : `${text}\n`;
    if (await saveBlob(new Blob([body], { type: 'text/plain' }), name)) notifications.success(`Saved ${name}.`);
  } catch (error) {
    console.error('Failed to save the key:', error);
    const message = error instanceof Error ? error.message.trim() : '';
    notifications.error(message || SAVE_FAILED);
  }
}

export function KeyBlock(props: { title: string; fileName: string; text: string; extra?: React.ReactNode }) {
  return (
    <section className="keygen-block" aria-label={props.title}>
      <div className="keygen-block-head">
        <h3>{props.title}</h3>
        <span className="keygen-block-actions">
          {props.extra}
          <CopyButton value={props.text} iconOnly accessibleName={`Copy ${props.title}`} label={`Copy ${props.title}`} />
          <button
            type="button"
            className="toolbar-text-button"
            aria-label={`Save ${props.title}`}
            title={`Save ${props.title}`}
            onClick={() => void saveKeyText(props.text, props.fileName)}
          >
            <Download size={14} aria-hidden="true" />
          </button>
        </span>
      </div>
      <CodeBlock text={props.text} />
    </section>
  );
}

export const PUBLIC_ONLY_NOTE = 'This is a public key. Paste or generate a private key to see the private formats.';

export function PublicOnlyNote({ title }: { title: string }) {
  return (
    <section className="keygen-block" aria-label={title}>
      <div className="keygen-block-head">
        <h3>{title}</h3>
      </div>
      <p className="keygen-note">{PUBLIC_ONLY_NOTE}</p>
    </section>
  );
}
