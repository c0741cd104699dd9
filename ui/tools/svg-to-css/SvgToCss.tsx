import { FileImage, FolderOpen, ImageOff, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import {
  CodeTextarea,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  notifications,
  OptionSwitch,
  ResultList,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  useFileChooser,
} from '../../widgets';
import { svgNotice } from './convertSvg';
import { SVG_TO_CSS_FAQ } from './faq';
import { OutputRows, utf8Size } from './OutputRows';
import { readSvgFile } from './readSvgFile';
import { useSvgConversion } from './useSvgConversion';
import './svgToCss.css';

const PLACEHOLDER = [
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">',
  '  <path d="M12 2 22 20H2z" fill="#7cc4fa"/>',
  '</svg>',
].join('\n');

export function SvgToCss() {
  const [text, setText] = useState('');
  const [optimize, setOptimize] = useState(true);
  const settled = useDebouncedValue(text);
  const { result, loadingOptimizer, pending } = useSvgConversion(settled, optimize);
  const svgId = useId();

  const open = async (file: File | undefined) => {
    if (!file) return;
    const read = await readSvgFile(file);
    if (read.ok) setText(read.text);
    else notifications.error(read.message);
  };
  const chooser = useFileChooser({ accept: '.svg,image/svg+xml', onFiles: (files) => void open(files[0]) });

  const ok = result?.ok ? result : null;
  // Sizes of texts of megabytes, measured once per result rather than on every render.
  const inputSize = useMemo(() => utf8Size(settled), [settled]);
  const sizes = useMemo(() => ok && { output: utf8Size(ok.svg), urlEncoded: utf8Size(ok.urlEncoded), base64: utf8Size(ok.base64) }, [ok]);
  const outputSize = sizes ? sizes.output : 0;
  const smaller = inputSize > 0 ? Math.round((1 - outputSize / inputSize) * 100) : 0;
  const kind = ok?.optimized ? 'Optimized' : 'Cleaned';
  const notice = result && !result.ok ? <NoticeBanner tone="error">{result.message}</NoticeBanner> : ok && svgNotice(ok) ? <NoticeBanner>{svgNotice(ok)}</NoticeBanner> : null;

  const status = pending ? (
    'Optimizing…'
  ) : result && !result.ok ? (
      <span className="svg-status-error">Invalid SVG</span>
    ) : ok ? (
      [`${formatByteSize(inputSize)} in`, `${formatByteSize(sizes?.urlEncoded ?? 0)} URL-encoded`, `${formatByteSize(sizes?.base64 ?? 0)} Base64`].join(' · ')
    ) : (
      'Ready'
    );

  const body = ok ? (
    <div className="svg-result">
      <div className="svg-summary">
        <div className="svg-preview">
          <img src={ok.base64} alt="Preview of the SVG" />
        </div>
        <ResultList
          label="Sizes"
          rows={[
            { label: 'Input', value: formatByteSize(inputSize) },
            { label: kind, value: `${formatByteSize(outputSize)}${smaller > 0 ? ` (${smaller}% smaller)` : ''}` },
            { label: 'Size', value: ok.width !== null && ok.height !== null ? `${ok.width} × ${ok.height}` : 'Not set' },
          ]}
        />
      </div>
      <OutputRows
        rows={[
          { label: 'URL-encoded data URI', text: ok.urlEncoded },
          { label: 'Base64 data URI', text: ok.base64 },
          { label: 'CSS background', text: ok.background },
          { label: 'CSS mask (tintable icon)', text: ok.mask },
          { label: 'HTML img tag', text: ok.img },
          { label: `${kind} SVG`, text: ok.svg },
        ]}
      />
    </div>
  ) : result ? (
    <EmptyState icon={ImageOff} title="Fix the SVG to see the outputs" />
  ) : loadingOptimizer && settled.trim() ? (
    <EmptyState icon={FileImage} title="Loading SVGO…" />
  ) : pending ? (
    <EmptyState icon={FileImage} title="Optimizing with SVGO…" />
  ) : (
    <EmptyState icon={FileImage} title="Data URIs and CSS appear here" hint="Paste SVG markup or open an .svg file." />
  );

  return (
    <ToolWorkspace
      id="svg-to-css"
      notice={notice}
      onFileDrop={(files) => void open(files[0])}
      first={
        <EditorPane
          title="SVG"
          labelFor={svgId}
          scroll={false}
          actions={
            <>
              <ToolbarTextButton icon={FolderOpen} onClick={chooser.open}>
                Open file
              </ToolbarTextButton>
              {text && <ToolbarTextButton icon={X} onClick={() => setText('')}>Clear</ToolbarTextButton>}
              {chooser.input}
            </>
          }
        >
          {isLongInput(text) ? (
            <LongInputPreview id={svgId} text={text} />
          ) : (
            <CodeTextarea id={svgId} value={text} onChange={setText} placeholder={PLACEHOLDER} wrap="off" />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="Data URI and CSS" actions={<OptionSwitch label="Optimize with SVGO" checked={optimize} onCheckedChange={setOptimize} />}>
          {body}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={SVG_TO_CSS_FAQ} />}
    />
  );
}
