import { useState } from 'react';
import { ChoiceTabs, FormCard, ToolForm, type Choice } from '../../widgets';
import { BulkCompressTab } from './BulkCompressTab';
import { EditImageTab } from './EditImageTab';
import { SingleImageTab } from './SingleImageTab';
import './imageConverter.css';

type Tab = 'single' | 'bulk' | 'edit';

const TABS: readonly Choice<Tab>[] = [
  { value: 'single', label: 'Single Image' },
  { value: 'bulk', label: 'Bulk Compress' },
  { value: 'edit', label: 'Edit Image' },
];

const NOTES: readonly [string, string][] = [
  ['Keep Original Format', 'Best when you want a smaller file without changing the extension.'],
  ['WebP Output', 'Usually gives the best size savings for photos and mixed-content images.'],
  ['AVIF Output', 'Often the smallest file at the same quality. Encoding is slower, and older viewers may not open it.'],
  ['PNG Output', 'OxiPNG compresses PNG without loss. For logos and screenshots, reduce the palette for much smaller files.'],
];

export function ImageConverter() {
  const [tab, setTab] = useState<Tab>('single');
  return (
    <ToolForm title="Image Converter">
      <FormCard
        title="Image Converter & Compressor"
        description="Compress a single image or a batch locally, and convert to JPEG, PNG, WebP, or AVIF."
      >
        <ChoiceTabs label="Mode" choices={TABS} value={tab} onChange={setTab} />
        {/* All stay mounted so that each tab keeps its files and settings. */}
        <div hidden={tab !== 'single'}>
          <SingleImageTab />
        </div>
        <div hidden={tab !== 'bulk'}>
          <BulkCompressTab />
        </div>
        <div hidden={tab !== 'edit'}>
          <EditImageTab />
        </div>
      </FormCard>
      <FormCard title="Compression Notes">
        <dl className="image-notes">
          {NOTES.map(([term, text]) => (
            <div key={term}>
              <dt>{term}</dt>
              <dd>{text}</dd>
            </div>
          ))}
        </dl>
      </FormCard>
    </ToolForm>
  );
}
