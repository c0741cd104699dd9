import { FileIcon } from 'lucide-react';
import { formatByteSize } from '../../lib/byteSize';
import type { LoadedFile } from './loadedFile';

export function FileCard({ file, previewUrl }: { file: LoadedFile; previewUrl: string | null }) {
  return (
    <div className="base64-file">
      <div className="base64-file-card">
        <FileIcon size={20} aria-hidden="true" className="base64-file-icon" />
        <div className="base64-file-facts">
          <span className="base64-file-name-text">{file.name}</span>
          <span className="base64-file-size">{formatByteSize(file.size)}</span>
        </div>
      </div>
      {file.mimeType.startsWith('image/') && previewUrl && (
        <img className="base64-file-preview" src={previewUrl} alt="Preview of the selected file" />
      )}
      <p className="base64-file-note">The file is read on this device. It is not uploaded.</p>
    </div>
  );
}
