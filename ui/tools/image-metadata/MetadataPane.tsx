import { ImageOff, Images } from 'lucide-react';
import { EmptyState } from '../../widgets';
import { FindingGroups, type Finding } from '../../lib/metadata';
import type { ImageFormat } from '../../lib/image';
import type { ImageAnalysis } from './analysis';
import type { ImageOutput, OpenedImage } from './cleaning';
import { CLOSING_NOTE, orientationWarning, outputLine, reencodeSummary, removedSummary } from './texts';

export interface MetadataPaneProps {
  image: OpenedImage | null;
  analysis: ImageAnalysis | undefined;
  output: ImageOutput | undefined;
  preserve: boolean;
  keepOrientation: boolean;
  format: ImageFormat;
}

/** What the selected image holds, and what its clean copy loses. */
export function MetadataPane({ image, analysis, output, preserve, keepOrientation, format }: MetadataPaneProps) {
  if (!image) {
    return <EmptyState icon={Images} title="Metadata appears here" hint="Open an image to see its camera, location, AI and provenance data." />;
  }
  if (!analysis) return <p className="image-metadata-note">Reading the image…</p>;
  if (!analysis.ok) return <EmptyState icon={ImageOff} title="Could not read this image" hint={analysis.message} />;

  const { before, after } = analysis;
  const removedCount = Math.max(0, before.findings.length - after.findings.length);
  const removed = (finding: Finding) => (preserve ? finding.removable : finding.label !== 'JFIF header');
  return (
    <div className="image-metadata-details">
      <p className="image-metadata-summary">
        {preserve ? removedSummary(removedCount, before.size - analysis.clean.length) : reencodeSummary(format)}
      </p>
      {output && (
        <p className="image-metadata-summary">
          Output: {outputLine(output.formatLabel, image.size, output.bytes.length, output.remaining)}
        </p>
      )}
      {preserve && !keepOrientation && (before.orientation ?? 1) > 1 && (
        <p className="image-metadata-warning" role="note">
          {orientationWarning(before.orientation ?? 1)}
        </p>
      )}
      {before.findings.length > 0 ? (
        <FindingGroups findings={before.findings} removed={removed} />
      ) : (
        <p className="image-metadata-note">This image has no metadata.</p>
      )}
      <p className="image-metadata-note">{CLOSING_NOTE}</p>
    </div>
  );
}
