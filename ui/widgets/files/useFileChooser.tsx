import { useRef, type ReactElement } from 'react';

export interface FileChooserOptions {
  accept?: string;
  multiple?: boolean;
  onFiles: (files: File[]) => void;
}

/** A hidden file input and the function that opens it; render `input` once. */
export function useFileChooser({ accept, multiple, onFiles }: FileChooserOptions): {
  open: () => void;
  input: ReactElement;
} {
  const inputRef = useRef<HTMLInputElement>(null);
  const input = (
    <input
      ref={inputRef}
      type="file"
      hidden
      accept={accept}
      multiple={multiple}
      onChange={(event) => {
        const files = Array.from(event.target.files ?? []);
        // Cleared so that choosing the same file again still reports it.
        event.target.value = '';
        if (files.length > 0) onFiles(files);
      }}
    />
  );
  return { open: () => inputRef.current?.click(), input };
}
