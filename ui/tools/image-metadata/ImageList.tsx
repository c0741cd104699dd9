import { Image as ImageIcon, Sparkles, X } from 'lucide-react';
import { useState } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import { itemCount } from '../../lib/metadata';
import type { ImageAnalysis } from './analysis';
import type { ImageOutput, OpenedImage } from './cleaning';
import { FORMAT_NAMES, outputLine } from './texts';

export interface ImageListProps {
  images: readonly OpenedImage[];
  analyses: ReadonlyMap<string, ImageAnalysis>;
  outputs: ReadonlyMap<string, ImageOutput>;
  selected: string | null;
  onSelect: (id: string) => void;
  onRemove: (id: string) => void;
  disabled: boolean;
}

function summaryLine(image: OpenedImage, analysis: ImageAnalysis | undefined): string {
  const format = analysis?.ok ? FORMAT_NAMES[analysis.before.format] : analysis ? 'Unreadable' : '…';
  const findings = analysis ? (analysis.ok ? itemCount(analysis.before.findings.length) : analysis.message) : '';
  return [format, formatByteSize(image.size), findings].filter(Boolean).join(' · ');
}

/** A 40 px preview, or the image glyph when the browser cannot show the file. */
function Preview({ address }: { address: string }) {
  const [failed, setFailed] = useState(false);
  if (!address || failed) return <ImageIcon className="image-metadata-row__glyph" size={24} aria-hidden="true" />;
  return <img className="image-metadata-row__preview" src={address} alt="" width={40} height={40} onError={() => setFailed(true)} />;
}

/** The opened images: preview, name, format, size and findings, the output once made. */
export function ImageList({ images, analyses, outputs, selected, onSelect, onRemove, disabled }: ImageListProps) {
  return (
    <ul className="image-metadata-list" aria-label="Opened images">
      {images.map((image) => {
        const analysis = analyses.get(image.id);
        const output = outputs.get(image.id);
        return (
          <li key={image.id} className="image-metadata-row" data-selected={image.id === selected}>
            <button type="button" className="image-metadata-row__main" onClick={() => onSelect(image.id)} aria-pressed={image.id === selected}>
              <Preview address={image.preview} />
              <span className="image-metadata-row__text">
                <span className="image-metadata-row__name">{image.name}</span>
                <span className="image-metadata-row__line">{summaryLine(image, analysis)}</span>
                {output && (
                  <span className="image-metadata-row__line">
                    {outputLine(output.formatLabel, image.size, output.bytes.length, output.remaining)}
                  </span>
                )}
              </span>
              {analysis?.ok && analysis.before.hasAi && (
                <span className="image-metadata-row__ai">
                  <Sparkles size={12} aria-hidden="true" />
                  AI
                </span>
              )}
            </button>
            <button
              type="button"
              className="image-metadata-row__remove"
              aria-label={`Remove ${image.name}`}
              disabled={disabled}
              onClick={() => onRemove(image.id)}
            >
              <X size={14} aria-hidden="true" />
            </button>
          </li>
        );
      })}
    </ul>
  );
}
