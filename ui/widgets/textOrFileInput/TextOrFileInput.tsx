import { FileUp, X } from 'lucide-react';
import type { ReactNode } from 'react';
import { CodeTextarea } from '../codeTextarea/CodeTextarea';
import { ToolbarTextButton } from '../conventions/ToolbarTextButton';
import { LocalFileCard, LocalFilePane } from '../files/LocalFileCard';
import { useFileChooser } from '../files/useFileChooser';
import { useFileDrop } from '../files/useFileDrop';
import { EditorPane } from '../panes/EditorPane';
import { OpenFilePrompt } from '../panes/OpenFilePrompt';
import './textOrFileInput.css';

export interface TextOrFileInputProps {
  /** Which side shows; by default the file's card once a file is chosen, else the text. */
  showing?: 'text' | 'file';
  /** The pane's title while the text shows; it labels the text area. */
  textTitle: string;
  /** The pane's title while the file side shows. */
  fileTitle?: string;
  text: string;
  onTextChange: (text: string) => void;
  /** The text area's element id, which the title labels. */
  textId: string;
  placeholder?: string;
  textClassName?: string;
  /** Shown in place of the text area, such as a read-only view of a text too long to edit. */
  textReplacement?: ReactNode;
  /** The chosen file, or none. */
  file: { name: string; size: number } | null;
  /** Files chosen or dropped, at least one. */
  onFiles: (files: File[]) => void;
  onRemoveFile: () => void;
  /** The chooser's accepted types, as the file input's `accept`. */
  accept?: string;
  /**
   * How a file is chosen: `button` puts "Open file" in the pane's header, where Clear then
   * removes the file too; `prompt` shows a dashed box to click or drop on, with Clear on the card.
   */
  choose?: 'button' | 'prompt';
  /** Under the file's card, for example a preview. */
  fileDetails?: ReactNode;
  /** Take files dropped on the pane itself (a workspace that takes drops already does not need it). */
  droppable?: boolean;
}

/** An input pane that holds either typed text or a chosen file, shown as its card. */
export function TextOrFileInput({
  showing,
  textTitle,
  fileTitle = 'File',
  text,
  onTextChange,
  textId,
  placeholder,
  textClassName,
  textReplacement,
  file,
  onFiles,
  onRemoveFile,
  accept,
  choose = 'button',
  fileDetails,
  droppable = false,
}: TextOrFileInputProps) {
  const chooser = useFileChooser({ accept, onFiles });
  const { dragging, dropHandlers } = useFileDrop(droppable ? onFiles : undefined);
  const side = showing ?? (file ? 'file' : 'text');

  const clear = (onClick: () => void) => (
    <ToolbarTextButton icon={X} onClick={onClick}>
      Clear
    </ToolbarTextButton>
  );
  const openButton = choose === 'button' && (
    <ToolbarTextButton icon={FileUp} onClick={chooser.open}>
      Open file
    </ToolbarTextButton>
  );

  const pane =
    side === 'text' ? (
      <EditorPane
        title={textTitle}
        labelFor={textReplacement ? undefined : textId}
        scroll={false}
        actions={
          (openButton || text !== '') && (
            <>
              {openButton}
              {text !== '' && clear(() => onTextChange(''))}
            </>
          )
        }
      >
        {chooser.input}
        {textReplacement ?? (
          <CodeTextarea
            id={textId}
            className={textClassName}
            value={text}
            onChange={onTextChange}
            placeholder={placeholder}
          />
        )}
      </EditorPane>
    ) : (
      <EditorPane
        title={fileTitle}
        actions={
          openButton && (
            <>
              {openButton}
              {file && clear(onRemoveFile)}
            </>
          )
        }
      >
        {chooser.input}
        <LocalFilePane>
          {choose === 'prompt' && (
            <OpenFilePrompt icon={FileUp} title="Choose a file" hint="or drop it here" onClick={chooser.open} />
          )}
          {file && (
            <LocalFileCard name={file.name} size={file.size} action={choose === 'prompt' && clear(onRemoveFile)} />
          )}
          {file && fileDetails}
        </LocalFilePane>
      </EditorPane>
    );

  return (
    <div className="text-or-file-input" data-dragging={dragging || undefined} {...dropHandlers}>
      {pane}
    </div>
  );
}
