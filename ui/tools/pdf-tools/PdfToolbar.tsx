import { FilePlus } from 'lucide-react';
import { ToolbarTextButton, ToolbarSelect } from '../../widgets';
import type { ImagePageSize } from './pdfToolsCore';
import type { ImageFormat, SaveSettings } from './saving';

export type ActionName = 'pdf' | 'split' | 'images';

export interface PdfToolbarProps {
  settings: SaveSettings;
  hasImages: boolean;
  canSave: boolean;
  onAdd: () => void;
  onAction: (action: ActionName) => void;
  onSettings: (settings: SaveSettings) => void;
}

const DPIS = [72, 150, 300] as const;
const IMAGE_FORMATS: readonly { value: ImageFormat; label: string }[] = [
  { value: 'png', label: 'PNG' },
  { value: 'jpeg', label: 'JPEG' },
];
const IMAGE_PAGE_SIZES: readonly { value: ImagePageSize; label: string }[] = [
  { value: 'image', label: 'Fit image' },
  { value: 'a4', label: 'A4' },
  { value: 'letter', label: 'Letter' },
];

export function PdfToolbar({ settings, hasImages, canSave, onAdd, onAction, onSettings }: PdfToolbarProps) {
  return (
    <>
      <ToolbarTextButton icon={FilePlus} onClick={onAdd}>
        Add files
      </ToolbarTextButton>
      <ToolbarTextButton disabled={!canSave} onClick={() => onAction('pdf')}>
        Save PDF
      </ToolbarTextButton>
      <ToolbarTextButton disabled={!canSave} onClick={() => onAction('split')}>
        Split pages
      </ToolbarTextButton>
      <ToolbarTextButton disabled={!canSave} onClick={() => onAction('images')}>
        Save as images
      </ToolbarTextButton>
      <label className="pdf-toolbar-field">
        Format
        <ToolbarSelect label="Image format" value={settings.format} choices={IMAGE_FORMATS} onChange={(format) => onSettings({ ...settings, format })} />
      </label>
      <label className="pdf-toolbar-field">
        Resolution
        <select
          className="toolbar-field-select"
          value={settings.dpi}
          onChange={(event) => onSettings({ ...settings, dpi: Number(event.target.value) as SaveSettings['dpi'] })}
        >
          {DPIS.map((dpi) => (
            <option key={dpi} value={dpi}>
              {dpi} DPI
            </option>
          ))}
        </select>
      </label>
      {hasImages && (
        <label className="pdf-toolbar-field">
          Image pages
          <ToolbarSelect
            label="Image page size"
            value={settings.imagePageSize}
            choices={IMAGE_PAGE_SIZES}
            onChange={(imagePageSize) => onSettings({ ...settings, imagePageSize })}
          />
        </label>
      )}
    </>
  );
}
