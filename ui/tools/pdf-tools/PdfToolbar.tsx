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

const DPI_CHOICES = ([72, 150, 300] as const).map((dpi) => ({ value: dpi, label: `${dpi} DPI` }));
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
        <ToolbarSelect label="Resolution" value={settings.dpi} choices={DPI_CHOICES} onChange={(dpi) => onSettings({ ...settings, dpi })} />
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
