import { FileText, Image as ImageIcon, X } from 'lucide-react';
import { formatByteSize } from '../../lib/byteSize';
import { countedWord } from '../../lib/countedWord';
import { ClearButton, EditorPane, OpenFilePrompt, useFileDrop } from '../../widgets';
import type { Source } from './pageModel';

export const DROP_PROMPT = 'Drop PDFs or images here or click to open';

export interface FilesPaneProps {
  sources: readonly Source[];
  reading: number;
  disabled: boolean;
  onAdd: (files: File[]) => void;
  onOpen: () => void;
  onRemove: (sourceId: string) => void;
  onClear: () => void;
}

/** The sources, one row each, and the drop target for more. */
export function FilesPane({ sources, reading, disabled, onAdd, onOpen, onRemove, onClear }: FilesPaneProps) {
  const { dragging, dropHandlers } = useFileDrop(onAdd);
  const readingText = `Reading ${countedWord(reading, 'file')}…`;
  return (
    <div className="pdf-files" data-dragging={dragging || undefined} {...dropHandlers}>
      <EditorPane title="Files" actions={disabled ? undefined : <ClearButton shown={sources.length > 0 || reading > 0} onClear={onClear} />}>
        {sources.length === 0 ? (
          reading > 0 ? (
            <p className="pdf-reading" role="status">
              {readingText}
            </p>
          ) : (
            <OpenFilePrompt
              icon={FileText}
              title={DROP_PROMPT}
              hint="Merge PDFs, split or extract pages, rotate and reorder them, turn images into a PDF, or save pages as images."
              onClick={onOpen}
            />
          )
        ) : (
          <ul className="pdf-file-list" aria-label="Files">
            {sources.map((source) => {
              const Icon = source.kind === 'pdf' ? FileText : ImageIcon;
              return (
                <li key={source.id} className="pdf-file-row">
                  <Icon size={16} aria-hidden="true" className="pdf-file-icon" />
                  <span className="pdf-file-name" title={source.name}>
                    {source.name}
                  </span>
                  <span className="pdf-file-facts">
                    {source.kind === 'pdf' ? countedWord(source.pageCount, 'page') : 'Image'} · {formatByteSize(source.bytes.length)}
                  </span>
                  <button type="button" className="pdf-icon-button" aria-label={`Remove ${source.name}`} disabled={disabled} onClick={() => onRemove(source.id)}>
                    <X size={14} aria-hidden="true" />
                  </button>
                </li>
              );
            })}
            {reading > 0 && (
              <li className="pdf-file-row pdf-reading" role="status">
                {readingText}
              </li>
            )}
          </ul>
        )}
      </EditorPane>
    </div>
  );
}
