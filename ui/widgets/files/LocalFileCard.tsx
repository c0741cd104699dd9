import { File as FileIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import './localFile.css';

export const LOCAL_FILE_NOTE = 'The file is read on this device. It is not uploaded.';
/** The toast of tools that read a chosen file whole, when that fails. */
export const READ_FAILED_CHOOSE_AGAIN = 'Could not read the file. Choose it again.';

/** A chosen file's name and size, with an optional action (such as Clear). */
export function LocalFileCard({ name, size, action }: { name: string; size: number; action?: ReactNode }) {
  return (
    <div className="local-file-card">
      <FileIcon size={16} aria-hidden="true" className="local-file-icon" />
      <span className="local-file-name" title={name}>
        {name}
      </span>
      <span className="local-file-size">{formatByteSize(size)}</span>
      {action}
    </div>
  );
}

/** The column a file pane shows: the prompt, the card, a preview, ending with the note that nothing is uploaded. */
export function LocalFilePane({ children }: { children: ReactNode }) {
  return (
    <div className="local-file-pane">
      {children}
      <p className="local-file-note">{LOCAL_FILE_NOTE}</p>
    </div>
  );
}
