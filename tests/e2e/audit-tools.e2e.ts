import { writeFileSync } from 'node:fs';
import { auditTools, catalogSlice, report } from './audit';
import { expect, test } from './fixtures';

// Every tool of the catalog, in two interleaved halves that the two workers take in parallel.
// A retry would only repeat the same measurements.
const PARTS = 2;
test.describe.configure({ mode: 'parallel', retries: 0 });

for (let part = 0; part < PARTS; part++) {
  test(`tools pass WCAG 2.1 AA in both themes and hold their layout wide and narrow (${part + 1} of ${PARTS})`, async ({ page }, testInfo) => {
    test.setTimeout(300_000);
    const audits = await auditTools(page, testInfo, catalogSlice(part, PARTS));
    const findings = audits.map(({ tool, axe, layout }) => ({ id: tool.id, axe, layout }));
    writeFileSync(testInfo.outputPath('findings.json'), JSON.stringify(findings, null, 1));
    expect.soft(report(audits, 'axe'), 'axe-core violations').toBe('');
    expect.soft(report(audits, 'layout'), 'layout faults').toBe('');
  });
}
