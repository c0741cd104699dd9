import { useMemo, useState } from 'react';
import type { RenderedDiagram } from '../../lib/diagram/renderDiagram';
import { saveDiagramFile, svgBlob } from '../../lib/diagram/saveDiagram';
import { toPng } from '../../lib/diagram/toPng';
import { CopyButton, EditorPane, EmptyState, ToolbarTextButton } from '../../widgets';
import { backgroundOf, type Zoom } from './previewSettings';

interface PreviewPaneProps {
  diagram: RenderedDiagram | null;
  failed: boolean;
  dark: boolean;
  zoom: Zoom;
  onSaveError: (message: string | null) => void;
}

export function PreviewPane({ diagram, failed, dark, zoom, onSaveError }: PreviewPaneProps) {
  const [saving, setSaving] = useState(false);
  const source = useMemo(
    () => (diagram ? `data:image/svg+xml;charset=utf-8,${encodeURIComponent(diagram.svg)}` : ''),
    [diagram],
  );

  const save = async (kind: 'SVG' | 'PNG') => {
    if (!diagram) return;
    setSaving(true);
    try {
      if (kind === 'SVG') {
        onSaveError(await saveDiagramFile(svgBlob(diagram.svg), 'diagram.svg', 'SVG'));
        return;
      }
      const png = await toPng(diagram, 2, backgroundOf(dark));
      onSaveError(png.ok ? await saveDiagramFile(png.png, 'diagram.png', 'PNG') : png.message);
    } finally {
      setSaving(false);
    }
  };

  const scale = zoom === 'fit' ? null : Number(zoom) / 100;
  return (
    <EditorPane
      title="Diagram"
      scroll={false}
      actions={
        diagram && (
          <>
            <CopyButton value={diagram.svg} label="Copy SVG" />
            <ToolbarTextButton disabled={saving} onClick={() => void save('SVG')}>
              Save SVG
            </ToolbarTextButton>
            <ToolbarTextButton disabled={saving} onClick={() => void save('PNG')}>
              Save PNG
            </ToolbarTextButton>
          </>
        )
      }
    >
      {diagram ? (
        <div
          className={`mermaid-preview${scale === null ? ' mermaid-preview-fit' : ''}${failed ? ' mermaid-dimmed' : ''}`}
          style={{ background: backgroundOf(dark) }}
        >
          <img
            src={source}
            alt={`Rendered ${diagram.type} diagram`}
            width={scale === null ? undefined : diagram.width * scale}
            height={scale === null ? undefined : diagram.height * scale}
            draggable={false}
          />
        </div>
      ) : (
        <EmptyState title="The diagram appears here" hint="Type Mermaid text on the left, or pick a template." />
      )}
    </EditorPane>
  );
}
