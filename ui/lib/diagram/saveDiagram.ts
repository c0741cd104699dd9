// Saving a diagram's SVG or PNG through the one save path; a failure answers the
// sentence the tool shows.
import { saveBlob } from '../../bridge/saveBlob';

export type DiagramFileKind = 'SVG' | 'PNG';

/** Null when saved or cancelled, else the message to show. */
export async function saveDiagramFile(data: Blob, name: string, kind: DiagramFileKind): Promise<string | null> {
  try {
    await saveBlob(data, name);
    return null;
  } catch (error) {
    console.error(`Failed to save the ${kind} file:`, error);
    return `Could not save the ${kind} file. Copy the SVG instead.`;
  }
}

export const svgBlob = (svg: string) => new Blob([svg], { type: 'image/svg+xml' });
