import { isDesktopHost } from './hostBridge';

type SaveToHost = (bytes: Uint8Array, suggestedName: string) => Promise<boolean>;
let saveToHost: SaveToHost | null = null;

/** Lets the desktop bridge take over saving through the host's save dialog. */
export function provideHostSave(save: SaveToHost): void {
  saveToHost = save;
}

/**
 * The only way tools save files. Resolves true when saved (or handed to the browser as a
 * download), false when the user cancelled. A host failure rejects; callers word it themselves.
 */
export async function saveBlob(data: Blob, suggestedName: string): Promise<boolean> {
  if (isDesktopHost() && saveToHost) {
    return saveToHost(new Uint8Array(await data.arrayBuffer()), suggestedName);
  }
  // A browser gives a name without an extension one of its own from the data's type
  // (Chromium saves "id_rsa" as text as "id_rsa.txt"), except for plain bytes.
  const hasExtension = suggestedName.lastIndexOf('.') > 0;
  const address = URL.createObjectURL(hasExtension ? data : new Blob([data], { type: 'application/octet-stream' }));
  try {
    const link = document.createElement('a');
    link.href = address;
    link.download = suggestedName;
    link.click();
  } finally {
    // Revoked on the next turn, once the download has taken the address.
    setTimeout(() => URL.revokeObjectURL(address), 0);
  }
  return true;
}
