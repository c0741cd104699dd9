// The String Inspector in headless Chromium, on one generated mixed-script text
// (10 MB by default: Latin with accents written both ways, Cyrillic, Greek, CJK,
// Arabic, emoji with joiners, a few hidden characters, mixed line endings):
//  1. side by side in one page: the floor (one grapheme pass and one word pass of
//     Intl.Segmenter over the text, counting segments) against textStatistics with
//     characterTable, both checked to agree on the grapheme count first; then the
//     variant check and the normal forms on their own. Medians of BRAMBIX_BENCH_RUNS runs.
//  2. the text put into the built view's input: time to the status line and the page's
//     longest task meanwhile (the inspection runs in the worker).
//   node bench/string_inspector_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_MB sets the size; BRAMBIX_BENCH_PORT moves the two ports (default 4305 and the next).
import { launchChromium, pasteIntoView, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4305);
const devPort = previewPort + 1;
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 10);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);

// Runs in the page: the same text for both parts.
function makeText(megabytes) {
  const pieces = [
    'The quick brown fox jumps over the lazy dog. ',
    'Caf\u00e9 cre\u0300me bru\u0302le\u0301e, na\u00efve r\u00e9sum\u00e9. ',
    '\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u044d\u0442\u0438\u0445 \u043c\u044f\u0433\u043a\u0438\u0445 \u0431\u0443\u043b\u043e\u043a. ',
    '\u039e\u03b5\u03c3\u03ba\u03b5\u03c0\u03ac\u03b6\u03c9 \u03c4\u03b7\u03bd \u03c8\u03c5\u03c7\u03bf\u03c6\u03b8\u03cc\u03c1\u03b1. ',
    '\u6211\u80fd\u541e\u4e0b\u73bb\u7483\u800c\u4e0d\u4f24\u8eab\u4f53\u3002',
    '\u0623\u0628\u062c\u062f \u0647\u0648\u0632 \u062d\u0637\u064a \u0643\u0644\u0645\u0646. ',
    '\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67 \ud83d\udc4d\ud83c\udffd \ud83c\uddef\ud83c\uddf5 ',
    'zero\u200bwidth\u00a0space\r\n',
    'line two\n',
  ];
  const out = [];
  let length = 0;
  for (let i = 0; length < megabytes * 1e6; i++) {
    const piece = pieces[i % pieces.length];
    out.push(piece);
    length += piece.length;
  }
  return out.join('');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

const servers = await serveInterface({ previewPort, devPort });
try {
  const browser = await launchChromium();
  if (process.env.BRAMBIX_BENCH_FUNCTIONS !== '0') await measureFunctions(browser);
  await measureView(browser);
  await browser.close();
} finally {
  await servers.close();
}

async function measureFunctions(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/`);
  const figures = await page.evaluate(
    async ({ root, megabytes, runs, makeTextSource }) => {
      const { textStatistics } = await import(`/@fs${root}/ui/tools/string-inspector/textStatistics.ts`);
      const { characterTable } = await import(`/@fs${root}/ui/tools/string-inspector/characterTable.ts`);
      const { normalizationForms, spellingVariants } = await import(`/@fs${root}/ui/tools/string-inspector/normalization.ts`);
      const text = new Function(`return (${makeTextSource})`)()(megabytes);
      const time = (work) => {
        const start = performance.now();
        const value = work();
        return { ms: performance.now() - start, value };
      };
      const floor = () => {
        let graphemes = 0;
        for (const segment of new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text)) if (segment) graphemes++;
        let words = 0;
        for (const segment of new Intl.Segmenter(undefined, { granularity: 'word' }).segment(text)) if (segment.isWordLike) words++;
        return { graphemes, words };
      };
      const inspect = () => ({ statistics: textStatistics(text), table: characterTable(text) });
      // Both must agree before either is timed.
      const reference = floor();
      const checked = inspect();
      if (checked.statistics.graphemes !== reference.graphemes || checked.statistics.words !== reference.words) {
        throw new Error(`Counts differ: ${JSON.stringify(reference)} against ${JSON.stringify(checked.statistics)}`);
      }
      const floors = [];
      const inspections = [];
      const variants = [];
      const forms = [];
      for (let run = 0; run < runs; run++) {
        floors.push(time(floor).ms);
        inspections.push(time(inspect).ms);
        variants.push(time(() => spellingVariants(text)).ms);
        forms.push(time(() => normalizationForms(text)).ms);
      }
      return { characters: text.length, statistics: checked.statistics, distinct: checked.table.distinct, floors, inspections, variants, forms };
    },
    { root, megabytes: MEGABYTES, runs: RUNS, makeTextSource: makeText.toString() },
  );
  await page.close();
  const floor = median(figures.floors);
  const inspection = median(figures.inspections);
  console.log(`a ${(figures.characters / 1e6).toFixed(1)} M-unit mixed-script text (${figures.statistics.graphemes.toLocaleString('en')} graphemes, ${figures.statistics.words.toLocaleString('en')} words, ${figures.distinct} distinct code points); medians of ${RUNS} runs:`);
  console.log(`  floor (one grapheme pass + one word pass of Intl.Segmenter): ${ms(floor)}`);
  console.log(`  textStatistics + characterTable: ${ms(inspection)}  (${(inspection / floor).toFixed(2)}x the floor; target at most 1.5x)`);
  console.log(`  spellingVariants (first 200,000 units): ${ms(median(figures.variants))}`);
  console.log(`  normalizationForms (all four): ${ms(median(figures.forms))}`);
}

async function measureView(browser) {
  const view = await browser.newPage();
  await view.goto(`http://127.0.0.1:${previewPort}/`);
  await view.getByRole('button', { name: 'Text Tools', exact: true }).click();
  await view.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'String Inspector', exact: true }).click();
  await view.getByRole('textbox', { name: 'Text' }).waitFor();
  const figures = await pasteIntoView(view, {
    makeTextSource: makeText.toString(),
    megabytes: MEGABYTES,
    statusSelector: '[role="status"]',
    doneText: 'flagged',
  });
  await view.close();
  console.log(`the same text put into the built view's input:`);
  console.log(`  the paste itself ${ms(figures.paste)}; statistics shown after ${ms(figures.done)}`);
  console.log(`  the page's long tasks after the paste: ${figures.count}, longest ${ms(figures.longest)}`);
  if (figures.count) console.log(`  (each task's start after the paste: its length) ${figures.tasks.join(', ')}`);
}
