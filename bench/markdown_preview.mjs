// The Markdown preview in headless Chromium, in one run:
//  1. a 1 MB document, side by side with the renderer alone on the same text: the view's
//     path (blocks rendered, sanitised in segments, remote images counted, preview document
//     built) against marked.parse, after checking that both start from the same HTML and
//     that sanitising in segments gives what sanitising the whole gives; with each stage's
//     time, and DOMPurify over the whole rendering for scale;
//  2. the built view holding a 200,000-character document while keys are typed into it, a
//     key every 100 ms: every main-thread task over 50 ms meanwhile.
//   node bench/markdown_preview.mjs    (after bash scripts/build.sh ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4321 and the next).
import { launchChromium, openToolWatchingTasks, repositoryRoot, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4321);
const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();

try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port + 1}/`);
  const result = await page.evaluate(async (root) => {
    const { marked } = await import(`/@fs${root}/node_modules/marked/lib/marked.esm.js`);
    const { renderMarkdown, renderMarkdownBlocks } = await import('/lib/markdown/renderMarkdown.ts');
    const { markdownPreviewDocument } = await import('/tools/markdown/useMarkdownPreview.ts');
    const { cleanSegments, segmentBlocks } = await import('/tools/markdown/cleanBlocks.ts');
    const { countRemoteImages, sanitizeMarkdownHtml } = await import('/tools/markdown/sanitizeHtml.ts');
    const { SAMPLE_MARKDOWN } = await import('/tools/markdown/sample.ts');
    // Every copy numbered, so that no two segments are the same text.
    const block = `${SAMPLE_MARKDOWN}\n![remote](https://example.com/a.png) and a [link](https://example.com).\n\n`;
    const copies = (length) => {
      const parts = [];
      for (let i = 0, size = 0; size < length; i++) {
        const part = block.replace(/^(#+ .*)$/gm, `$1 ${i}`).replaceAll('Tables', `Tables ${i}`);
        parts.push(part);
        size += part.length;
      }
      return parts.join('').slice(0, length);
    };
    const text = copies(1_000_000);
    window.__longDocument = copies(200_000);
    const options = { gfm: true, breaks: false, async: false };
    const rendered = renderMarkdown(text);
    if (marked.parse(text, options) !== rendered) throw new Error('The two renderings differ');
    if (renderMarkdownBlocks(text).join('') !== rendered) throw new Error('The blocks do not join into the rendering');
    const wholeBody = sanitizeMarkdownHtml(rendered);
    const inSegments = cleanSegments(segmentBlocks(renderMarkdownBlocks(text)), new Map());
    if (inSegments.html !== wholeBody.innerHTML || inSegments.remoteImages !== countRemoteImages(wholeBody)) {
      throw new Error('Sanitising in segments differs from sanitising the whole');
    }
    const best = (work) => {
      let ms = Infinity;
      for (let run = 0; run < 5; run++) {
        const start = performance.now();
        work();
        ms = Math.min(ms, performance.now() - start);
      }
      return Math.round(ms);
    };
    let blocks = [];
    let clean = null;
    const stages = {
      render: best(() => (blocks = renderMarkdownBlocks(text))),
      sanitise: best(() => (clean = cleanSegments(segmentBlocks(blocks), new Map()))),
      document: best(() => markdownPreviewDocument(clean.html, false, false)),
      purifyWhole: best(() => sanitizeMarkdownHtml(rendered)),
    };
    const alone = best(() => marked.parse(text, options));
    const full = best(() => {
      const cleaned = cleanSegments(segmentBlocks(renderMarkdownBlocks(text)), new Map());
      markdownPreviewDocument(cleaned.html, false, false);
    });
    return { bytes: text.length, alone, full, stages, images: inSegments.remoteImages, long: window.__longDocument };
  }, repositoryRoot);
  console.log(`1 MB Markdown (${result.bytes} characters, ${result.images} remote images), best of 5:`);
  console.log(`  marked.parse alone:                             ${result.alone} ms`);
  console.log(`  render + sanitise + count + preview document:   ${result.full} ms (${(result.full / result.alone).toFixed(2)}x)`);
  console.log(`    stages: render in blocks ${result.stages.render} ms, sanitise and count in segments ${result.stages.sanitise} ms, document ${result.stages.document} ms`);
  console.log(`    for scale, DOMPurify over the whole rendering: ${result.stages.purifyWhole} ms (${(result.stages.purifyWhole / result.alone).toFixed(2)}x marked.parse)`);
  await page.close();

  const view = await browser.newPage();
  const panel = await openToolWatchingTasks(view, `http://127.0.0.1:${port}/`, 'Converters', 'Markdown');
  const editor = panel.getByRole('textbox', { name: 'Markdown', exact: true });
  await editor.waitFor();
  await view.evaluate((text) => {
    const input = document.querySelector('[role="tabpanel"] textarea');
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, result.long);
  await view.waitForTimeout(5000);
  await editor.press('Control+Home');
  await view.evaluate(() => {
    window.__longTasks.length = 0;
  });
  const typed = 'Typing at the top of a long document.';
  await editor.pressSequentially(typed, { delay: 100 });
  await view.waitForTimeout(1500);
  const tasks = await view.evaluate(() => window.__longTasks);
  console.log(`typing ${typed.length} keys at the start of a 200,000-character document, a key every 100 ms:`);
  console.log(`  main-thread tasks over 50 ms: ${tasks.length ? `${tasks.map((t) => t.toFixed(0)).join(', ')} ms` : 'none'} (goal: none over 100 ms)`);
} finally {
  await browser.close();
  await servers.close();
}
