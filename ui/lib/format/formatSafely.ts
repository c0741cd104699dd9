// Formatting where it is called (in the format worker, or on a page without
// workers): a library or module that fails to load is a value with its message.
import { CORE_UNAVAILABLE } from '../core/failure';
import { loadCore } from '../core/loadCore';
import { formatHere } from './formatHere';
import type { FormatOptions, FormatResult } from './options';

export async function formatSafely(text: string, options: FormatOptions): Promise<FormatResult> {
  try {
    return await formatHere(text, options, () => loadCore());
  } catch (error) {
    console.error('Failed to format the code', error);
    return { ok: false, message: CORE_UNAVAILABLE };
  }
}
