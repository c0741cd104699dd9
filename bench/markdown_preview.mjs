// The Markdown preview on a 1 MB document in headless Chromium, side by side with the
// renderer alone on the same text: render + sanitise + remote-image count + preview
// document against marked.parse, after checking that both start from the same HTML.
//   node bench/markdown_preview.mjs    (after bash scripts/build.sh wasm ui)
import { launchChromium, repositoryRoot, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4321);
const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();

try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port + 1}/`);
  const result = await page.evaluate(async (root) => {
    const { marked } = await import(`/@fs${root}/node_modules/marked/lib/marked.esm.js`);
    const { renderMarkdown } = await import('/lib/markdown/renderMarkdown.ts');
    const { cleanRenderedHtml, markdownPreviewDocument } = await import('/tools/markdown/useMarkdownPreview.ts');
    const { SAMPLE_MARKDOWN } = await import('/tools/markdown/sample.ts');
    const block = `${SAMPLE_MARKDOWN}\n![remote](https://example.com/a.png) and a [link](https://example.com).\n\n`;
    const text = block.repeat(Math.ceil(1_000_000 / block.length)).slice(0, 1_000_000);
    const options = { gfm: true, breaks: false, async: false };
    if (marked.parse(text, options) !== renderMarkdown(text)) throw new Error('The two renderings differ');
    const best = (work) => {
      let ms = Infinity;
      for (let run = 0; run < 5; run++) {
        const start = performance.now();
        work();
        ms = Math.min(ms, performance.now() - start);
      }
      return Math.round(ms);
    };
    let images = 0;
    const alone = best(() => marked.parse(text, options));
    const full = best(() => {
      const clean = cleanRenderedHtml(renderMarkdown(text));
      images = clean.remoteImages;
      markdownPreviewDocument(clean.html, false, false);
    });
    return { bytes: text.length, alone, full, images };
  }, repositoryRoot);
  console.log(`1 MB Markdown (${result.bytes} characters, ${result.images} remote images)`);
  console.log(`  marked.parse alone:                          ${result.alone} ms`);
  console.log(`  render + sanitise + count + preview document: ${result.full} ms (${(result.full / result.alone).toFixed(2)}x)`);
} finally {
  await browser.close();
  await servers.close();
}
