// Accessibility and layout audits of the built interface: axe-core's WCAG 2.1 A and AA rules in
// the light and the dark theme, and the checks a person makes by eye at the widest and the
// narrowest window (nothing clipped off a bar, no word broken in two, every button reachable).
// Each tool is opened once, through the sidebar, in one page: the themes and the two window
// sizes are switched on the loaded tool, since a reload per check made the audit far too slow.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { Page, TestInfo } from '@playwright/test';
import { catalog, type Tool } from '../../ui/shell/catalog/catalog';
import { MULTIPART_EML } from '../../ui/lib/mail/mailFixture';
import { SAMPLE_HAR } from '../../ui/tools/har-viewer/harFixture';
import { expect, openTool } from './fixtures';
import { generatedPng, phoneMov, reportPdf } from './sampleFiles';

const axeSource: string = (createRequire(import.meta.url)('axe-core') as { source: string }).source;

export const WIDE = { width: 1200, height: 800 };
export const NARROW = { width: 720, height: 480 };
const WCAG_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

export type Scheme = 'light' | 'dark';

/** Switches the system scheme and waits until the interface has followed it. */
export async function useScheme(page: Page, colorScheme: Scheme) {
  await page.emulateMedia({ colorScheme, reducedMotion: 'reduce' });
  await expect(page.locator('html')).toHaveClass(colorScheme === 'dark' ? /\bdark\b/ : /^(?![\s\S]*\bdark\b)/);
}

/** Colours must be read at their final values, not half-way through a transition. */
export async function stillPage(page: Page) {
  await page.addStyleTag({ content: '*, *::before, *::after { transition: none !important; animation: none !important; caret-color: transparent !important; }' });
}

export interface Finding {
  rule: string;
  where: string;
  detail: string;
}

/**
 * axe-core's WCAG 2.1 A/AA violations inside `selector` (the whole document when omitted), one
 * finding per element. Selectors are not asked of axe (building them is most of its time); the
 * element is described here instead.
 */
export async function axeFindings(page: Page, selector?: string): Promise<Finding[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(
    async ({ tags, selector }) => {
      const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
      const describe = (element: Element | undefined) => {
        if (!element) return '?';
        const id = element.id ? `#${element.id}` : '';
        const classes = typeof element.className === 'string' ? element.className.split(/\s+/).filter(Boolean).slice(0, 2).map((name) => `.${name}`).join('') : '';
        const label = element.getAttribute('aria-label') ?? (element.textContent ?? '').trim().replace(/\s+/g, ' ').slice(0, 40);
        return `${element.tagName.toLowerCase()}${id}${classes} "${label}"`;
      };
      const context = selector ? document.querySelector(selector) ?? document : document;
      // Sandboxed previews show the user's own document, not ours.
      const result = await axe.run(context, {
        runOnly: { type: 'tag', values: tags },
        resultTypes: ['violations'],
        iframes: false,
        selectors: false,
        elementRef: true,
      });
      return result.violations.flatMap((violation) =>
        violation.nodes.map((node) => ({
          rule: violation.id,
          where: describe((node as unknown as { element?: Element }).element),
          detail: (node.failureSummary ?? '').replace(/\s+/g, ' ').slice(0, 240),
        })),
      );
    },
    { tags: WCAG_TAGS, selector },
  );
}

/**
 * What is visibly wrong with the active tool's panel at the current size: bars whose content is
 * wider than they are, controls out of sight to the right, words broken across lines.
 */
export async function layoutFindings(page: Page, panelSelector: string, wide: boolean): Promise<Finding[]> {
  return page.evaluate(({ selector, wide }) => {
    const panel = document.querySelector<HTMLElement>(selector);
    if (!panel) return [{ rule: 'panel', where: selector, detail: 'not found' }];
    const findings: { rule: string; where: string; detail: string }[] = [];
    const describe = (element: Element) => {
      const label = element.getAttribute('aria-label') ?? (element.textContent ?? '').trim().slice(0, 40);
      const classes = typeof element.className === 'string' ? element.className.split(/\s+/).filter(Boolean).slice(0, 2).join('.') : '';
      return `${element.tagName.toLowerCase()}${classes ? `.${classes}` : ''} "${label}"`;
    };
    const shown = (element: Element) => {
      const box = element.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
    };
    const panelBox = panel.getBoundingClientRect();

    // Bars: a row of controls that is wider than itself hides or spills some of them.
    const bars = panel.querySelectorAll('[role="toolbar"], [class*="toolbar"], [class$="-bar"], [class*="-bar "], .editor-pane-header');
    for (const bar of bars) {
      if (!(bar instanceof HTMLElement) || !shown(bar) || bar.closest('[class*="toolbar-field"]') === bar) continue;
      if (bar.scrollWidth > bar.clientWidth + 1) {
        findings.push({ rule: 'bar-overflow', where: describe(bar), detail: `${bar.scrollWidth} px of content in ${bar.clientWidth} px` });
      }
    }

    // Controls: each one can be seen without scrolling the panel sideways. Tables, grids, trees,
    // the tab strip and canvases scroll by design; what sits inside them is reached that way.
    const controls = panel.querySelectorAll('button, select, input:not([type="file"]):not([type="hidden"]), [role="switch"], [role="tab"]');
    for (const control of controls) {
      if (!shown(control) || control.closest('[data-audit-scrolls], table, [role="grid"], [role="tree"], [role="tablist"], .react-flow')) continue;
      const box = control.getBoundingClientRect();
      if (box.right > panelBox.right + 1 || box.right > window.innerWidth + 1) {
        findings.push({ rule: 'control-out-of-view', where: describe(control), detail: `right edge at ${Math.round(box.right)} px, panel ends at ${Math.round(panelBox.right)} px` });
      }
    }

    // Tables: at the wide size every column of a table fits its pane; narrower, they may scroll.
    if (wide) {
      for (const table of panel.querySelectorAll('table, [role="grid"]')) {
        if (!shown(table)) continue;
        let box = table.parentElement;
        while (box && box !== panel && !/auto|scroll|hidden/.test(getComputedStyle(box).overflowX)) box = box.parentElement;
        if (box && box.scrollWidth > box.clientWidth + 1) {
          findings.push({ rule: 'table-cut', where: describe(table).slice(0, 80), detail: `${box.scrollWidth} px of columns in ${box.clientWidth} px` });
        }
      }
    }

    // Words: a short word whose letters land on two lines was broken by a column too narrow for it.
    // Code, hashes and long tokens may wrap anywhere; prose and numbers may not.
    const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    const range = document.createRange();
    let checked = 0;
    for (let node = walker.nextNode(); node && checked < 4000; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!parent || parent.closest('pre, code, textarea, svg, [contenteditable], [class*="code"], [class*="mono"], [data-audit-wraps]') || !shown(parent)) continue;
      const text = node.textContent ?? '';
      // A run without spaces longer than 40 characters (a path, a URL, a key) may break anywhere.
      const longRuns = [...text.matchAll(/\S{41,}/g)].map((run) => [run.index, run.index + run[0].length]);
      for (const match of text.matchAll(/[^\s\-–—/·,;:]+/g)) {
        // Letters mixed with digits are identifiers, keys and hashes, which may break anywhere too.
        if (match[0].length < 2 || match[0].length > 24 || (/\d/.test(match[0]) && /\p{L}/u.test(match[0]))) continue;
        if (longRuns.some(([start, end]) => match.index >= start && match.index < end)) continue;
        checked += 1;
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const lines = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
        if (lines.size > 1) {
          findings.push({ rule: 'word-broken', where: describe(parent), detail: `"${match[0]}" over ${lines.size} lines` });
          break;
        }
      }
    }
    return findings;
  }, { selector: panelSelector, wide });
}

async function setSidebar(page: Page, open: boolean) {
  const sidebar = page.getByRole('complementary', { name: 'Sidebar' });
  const isOpen = await sidebar.isVisible();
  if (isOpen !== open) await page.getByRole('button', { name: 'Toggle sidebar' }).click();
  if (open) await expect(sidebar).toBeVisible();
  else await expect(sidebar).toBeHidden();
}

/**
 * What each tool is given so that a result is on screen: text typed into its first text box
 * (file tools get a file, below). Tools that show a result from their defaults (generators,
 * calculators) need nothing.
 */
export const SAMPLE_INPUT: Readonly<Record<string, string>> = {
  'json-viewer': '{"name":"Brambix","tools":62,"tags":["json","yaml"],"nested":{"ok":true,"none":null}}',
  'regex-generator': '\\b\\w+@\\w+\\.com\\b',
  'json-typescript': '{"id":1,"name":"Ada","roles":["admin"],"address":{"city":"Paris"}}',
  'json-schema': '{"type":"object","required":["id"],"properties":{"id":{"type":"integer"}}}',
  'json-diff': '{"a":1,"b":[1,2]}',
  'html-preview': '<h1>Hello</h1><p>A paragraph.</p>',
  'code-formatter': '<div><p>Hello</p><span>world</span></div>',
  'hash-generator': 'hello world',
  base64: 'Hello, world!',
  'case-converter': 'hello world example',
  markdown: '# Title\n\nSome *text* and a [link](https://example.com).\n\n| a | b |\n|---|---|\n| 1 | 2 |',
  'url-encoder': 'https://example.com/a b?q=ä&x=1',
  'csv-json': 'name,age\nAda,36\nLinus,54',
  'yaml-json': 'name: Brambix\ntools: 62\ntags:\n  - json\n  - yaml',
  'escape-tools': '<a href="x">Tom & Jerry</a>',
  'html-to-jsx': '<div class="box" style="color: red"><label for="a">Name</label><input id="a"></div>',
  'jwt-decoder': 'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ.SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c',
  'line-tools': 'banana\napple\ncherry\napple',
  'text-compare': 'one\ntwo\nthree',
  'string-inspector': 'Héllo wörld 👋',
  'token-counter': 'The quick brown fox jumps over the lazy dog.',
  'ai-text-cleaner': 'Hello\u00a0world \u2014 \u201cquoted\u201d\u200b text.  ',
  'secret-redactor': 'email: ada@example.com\napi_key = "sk-live-1234567890abcdefghijklmnop"\nhost 10.0.0.1',
  'xml-inspector': '<root><item id="1">One</item><item id="2">Two</item></root>',
  'php-tools': 'a:2:{s:4:"name";s:3:"Ada";s:3:"age";i:36;}',
  'curl-to-code': "curl -X POST https://api.example.com/items -H 'Content-Type: application/json' -d '{\"a\":1}'",
  'api-formatter': '{"data":[{"id":1,"name":"Ada"}],"meta":{"total":1}}',
  'email-headers': 'Received: from mail.example.com (mail.example.com [192.0.2.1]) by mx.example.org with ESMTPS id abc; Mon, 14 Dec 2026 10:00:00 +0000\nFrom: Ada <ada@example.com>\nTo: bob@example.org\nSubject: Hello\nDate: Mon, 14 Dec 2026 10:00:00 +0000\nMessage-ID: <1@example.com>',
  'mermaid-renderer': 'graph TD\n  A[Start] --> B{Ok?}\n  B -->|yes| C[Done]\n  B -->|no| A',
  timestamp: '1700000000',
  'number-base': '255',
  'qr-generator': 'https://example.com',
  'svg-to-css': '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="red"/></svg>',
  'asn1-inspector': 'MAMCAQE=',
  compression: 'hello hello hello hello hello',
  checksum: 'hello world',
  // Every kind of source warning, so that the notice holding them is measured too.
  'date-format': '%_H %-Y %5Y %^a %E',
  'ip-cidr': '2001:db8:abcd:12::1/64',
  'har-viewer': JSON.stringify(SAMPLE_HAR),
  'certificate-decoder': ['root.pem', 'int.pem', 'leaf.pem']
    .map((name) => readFileSync(new URL(`../../ui/tools/certificate-decoder/fixtures/${name}`, import.meta.url), 'utf8'))
    .join('\n'),
};

interface SampleFile {
  name: string;
  mimeType: string;
  buffer: Buffer;
}

/** What the file tools are given through their file chooser, and what shows they have read it. */
const SAMPLE_FILE: Readonly<Record<string, { file: () => SampleFile | Promise<SampleFile>; shown: string }>> = {
  'email-reader': { file: () => ({ name: 'report.eml', mimeType: 'message/rfc822', buffer: Buffer.from(MULTIPART_EML) }), shown: 'text=Quarterly € report' },
  'image-converter': { file: () => ({ name: 'fox.png', mimeType: 'image/png', buffer: generatedPng() }), shown: 'text=fox.png' },
  'image-metadata': { file: () => ({ name: 'fox.png', mimeType: 'image/png', buffer: generatedPng() }), shown: 'text=fox.png' },
  'qr-reader': { file: () => ({ name: 'fox.png', mimeType: 'image/png', buffer: generatedPng() }), shown: 'text=fox.png' },
  'video-metadata': { file: () => ({ name: 'IMG_0001.MOV', mimeType: 'video/quicktime', buffer: phoneMov() }), shown: 'text=48.8584, 2.2945' },
  'pdf-tools': { file: async () => ({ name: 'report.pdf', mimeType: 'application/pdf', buffer: await reportPdf() }), shown: 'text=report.pdf' },
};

/** Results drawn after a library of their own has loaded: what shows that they are on screen. */
const DRAWN: Readonly<Record<string, string>> = {
  'db-diagram': '.react-flow__node',
  'mermaid-renderer': '.mermaid-preview img',
};

/** Types the tool's sample into its first text box and lets the view settle on a result. */
async function giveSample(page: Page, panelSelector: string, id: string) {
  const sample = SAMPLE_INPUT[id];
  const panel = page.locator(panelSelector);
  if (sample !== undefined) {
    const box = panel.locator('textarea, [contenteditable="true"], input[type="text"], input:not([type])').first();
    if ((await box.count()) > 0 && (await box.isEditable())) {
      await box.fill(sample);
      // Views recompute after a short pause in typing; one such pause and a frame are enough.
      await page.waitForTimeout(350);
    }
  }
  const sampleFile = SAMPLE_FILE[id];
  if (sampleFile) {
    await panel.locator('input[type=file]').first().setInputFiles(await sampleFile.file());
    await expect(panel.locator(sampleFile.shown).first()).toBeVisible({ timeout: 15_000 });
  }
  if (DRAWN[id]) await expect(panel.locator(DRAWN[id]).first()).toBeVisible({ timeout: 15_000 });
}

export interface ToolAudit {
  tool: Tool;
  axe: Finding[];
  layout: Finding[];
}

const tagged = (findings: Finding[], tag: string) => findings.map((finding) => ({ ...finding, rule: `${finding.rule} (${tag})` }));

/**
 * Opens each tool in turn in one page, gives it its sample, checks it with axe in both themes,
 * measures its layout and takes a screenshot wide (sidebar open) and narrow (sidebar closed),
 * then closes it again. The theme alternates from tool to tool, so no switch is spent going back.
 */
export async function auditTools(page: Page, testInfo: TestInfo, tools: readonly Tool[]): Promise<ToolAudit[]> {
  await page.setViewportSize(WIDE);
  await page.emulateMedia({ colorScheme: 'light', reducedMotion: 'reduce' });
  await page.goto('/');
  await stillPage(page);
  let scheme: Scheme = 'light';
  const audits: ToolAudit[] = [];
  for (const tool of tools) {
    const panelSelector = `#panel-${tool.id}`;
    await openTool(page, tool.id, { navigate: false });
    await giveSample(page, panelSelector, tool.id);

    const axe = tagged(await axeFindings(page, panelSelector), scheme);
    const layout = tagged(await layoutFindings(page, panelSelector, true), 'wide');
    await page.screenshot({ path: testInfo.outputPath(`${tool.id}-wide-${scheme}.png`) });

    scheme = scheme === 'light' ? 'dark' : 'light';
    await useScheme(page, scheme);
    axe.push(...tagged(await axeFindings(page, panelSelector), scheme));

    await setSidebar(page, false);
    await page.setViewportSize(NARROW);
    layout.push(...tagged(await layoutFindings(page, panelSelector, false), 'narrow'));
    await page.screenshot({ path: testInfo.outputPath(`${tool.id}-narrow-${scheme}.png`) });
    await page.setViewportSize(WIDE);
    await setSidebar(page, true);

    // The tab's close button shows only under the pointer; Delete on the tab closes it too.
    await page.locator(`#tab-${tool.id}`).press('Delete');
    await expect(page.locator(panelSelector)).toHaveCount(0);
    audits.push({ tool, axe, layout });
  }
  return audits;
}

/** A readable list of what failed, for the assertion message. */
export function report(audits: readonly ToolAudit[], kind: 'axe' | 'layout'): string {
  return audits
    .filter((audit) => audit[kind].length > 0)
    .map((audit) => `${audit.tool.id}:\n${audit[kind].map((finding) => `  ${finding.rule} ${finding.where}: ${finding.detail}`).join('\n')}`)
    .join('\n');
}

/** The catalog in `parts` interleaved slices, so that each test file gets a like mix of tools. */
export function catalogSlice(part: number, parts: number): Tool[] {
  return catalog.filter((_, index) => index % parts === part);
}
