import { FilePlus } from 'lucide-react';
import { ToolbarTextButton } from '../../widgets';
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
        <select
          aria-label="Image format"
          className="toolbar-field-select"
          value={settings.format}
          onChange={(event) => onSettings({ ...settings, format: event.target.value as ImageFormat })}
        >
          <option value="png">PNG</option>
          <option value="jpeg">JPEG</option>
        </select>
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
          <select
            aria-label="Image page size"
            className="toolbar-field-select"
            value={settings.imagePageSize}
            onChange={(event) => onSettings({ ...settings, imagePageSize: event.target.value as ImagePageSize })}
          >
            <option value="image">Fit image</option>
            <option value="a4">A4</option>
            <option value="letter">Letter</option>
          </select>
        </label>
      )}
    </>
  );
}
