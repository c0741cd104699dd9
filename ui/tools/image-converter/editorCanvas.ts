// Rendering and exporting an edit: crop, resize, flip in source axes, then rotate.
import { withoutExtension } from './formats';
import { rotatedSize, type Rect, type Size } from './editorMath';

export const EXPORT_TYPES = [
  { type: 'image/png', label: 'PNG', extension: 'png' },
  { type: 'image/jpeg', label: 'JPEG', extension: 'jpeg' },
  { type: 'image/webp', label: 'WebP', extension: 'webp' },
] as const;

export type ExportType = (typeof EXPORT_TYPES)[number]['type'];

export const NO_CANVAS = 'Image editing is not supported in this browser.';
export const NO_BLOB = 'Could not export the image.';
export const WRONG_TYPE = 'This browser cannot export the selected format. Choose PNG.';

/** The export types this browser's canvas can write: a type counts unless a test export comes back as another type. */
export function exportableTypes(): ExportType[] {
  const probe = document.createElement('canvas');
  probe.width = 1;
  probe.height = 1;
  // Every canvas writes PNG; the others are probed.
  return EXPORT_TYPES.filter(({ type }) => type === 'image/png' || String(probe.toDataURL(type)).startsWith(`data:${type}`)).map(
    ({ type }) => type,
  );
}

export interface Edit {
  crop: Rect;
  output: Size;
  rotation: number;
  flipHorizontal: boolean;
  flipVertical: boolean;
}

export function renderEdit(image: CanvasImageSource, edit: Edit, type: ExportType): HTMLCanvasElement {
  const size = rotatedSize(edit.output, edit.rotation);
  const canvas = document.createElement('canvas');
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error(NO_CANVAS);
  if (type === 'image/jpeg') {
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, size.width, size.height);
  }
  context.translate(size.width / 2, size.height / 2);
  context.rotate((edit.rotation * Math.PI) / 180);
  context.scale(edit.flipHorizontal ? -1 : 1, edit.flipVertical ? -1 : 1);
  const { crop, output } = edit;
  context.drawImage(image, crop.x, crop.y, crop.width, crop.height, -output.width / 2, -output.height / 2, output.width, output.height);
  return canvas;
}

export function exportCanvas(canvas: HTMLCanvasElement, type: ExportType): Promise<Blob> {
  return new Promise((resolve, reject) => {
    canvas.toBlob(
      (blob) => {
        if (!blob) reject(new Error(NO_BLOB));
        else if (blob.type !== type) reject(new Error(WRONG_TYPE));
        else resolve(blob);
      },
      type,
      0.92,
    );
  });
}

/** The saved name: the input name without its extension, "-edited", the type's extension. */
export function editedName(name: string, type: ExportType): string {
  return `${withoutExtension(name)}-edited.${EXPORT_TYPES.find((entry) => entry.type === type)!.extension}`;
}

