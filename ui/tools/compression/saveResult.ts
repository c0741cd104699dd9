import { saveBlob } from '../../bridge/saveBlob';
import { notifications } from '../../widgets';

export const SAVE_FAILED = 'Unable to save the file.';

/** Saves through the one save path and says how it went; nothing when the user cancelled. */
export async function saveResult(bytes: Uint8Array, name: string, type: string): Promise<void> {
  try {
    if (await saveBlob(new Blob([bytes as BlobPart], { type }), name)) notifications.success(`Saved ${name}.`);
  } catch (error) {
    console.error('Failed to save the file:', error);
    const message = error instanceof Error ? error.message.trim() : '';
    notifications.error(message || SAVE_FAILED);
  }
}
