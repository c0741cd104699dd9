import type { Page } from '@playwright/test';
import { axeFindings, stillPage, useScheme, WIDE, type Finding } from './audit';
import { expect, openTool, test } from './fixtures';

// The frame's own screens in both themes: the home page, the frame with tool tabs, the palette,
// Settings and what's new. The tools' own panels are audited in audit-tools.e2e.ts.
// What's new needs a version, which only the desktop host tells: a stand-in host answers it.

async function startAsDesktop(page: Page) {
  await page.addInitScript(() => {
    const w = window as unknown as Record<string, unknown>;
    w.__BRAMBIX_DESKTOP__ = true;
    w.__BRAMBIX_IPC__ = {
      platform: 'linux',
      invoke: (command: string) => Promise.resolve(command === 'app_version' ? '2.11.0' : null),
      listen: () => Promise.resolve(() => {}),
    };
  });
  await page.setViewportSize(WIDE);
  await page.goto('/');
  await stillPage(page);
}

async function inBothThemes(page: Page, screen: string): Promise<Finding[]> {
  const found: Finding[] = [];
  for (const colorScheme of ['light', 'dark'] as const) {
    await useScheme(page, colorScheme);
    found.push(...(await axeFindings(page)).map((finding) => ({ ...finding, rule: `${screen} ${finding.rule} (${colorScheme})` })));
  }
  return found;
}

const listed = (findings: Finding[]) => findings.map((finding) => `${finding.rule} ${finding.where}: ${finding.detail}`).join('\n');

test('the home page, tool tabs, palette, Settings and what\'s new pass WCAG 2.1 AA in both themes', async ({ page }) => {
  test.setTimeout(120_000);
  await startAsDesktop(page);
  const whatsNew = page.getByRole('dialog', { name: /Brambix 2\.11\.0/ });
  await expect(whatsNew).toBeVisible();
  const findings = await inBothThemes(page, "what's new");
  await whatsNew.getByRole('button', { name: 'Got it' }).click();
  await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
  findings.push(...(await inBothThemes(page, 'home')));

  await page.getByRole('button', { name: 'Open a tool' }).click();
  const palette = page.getByRole('dialog', { name: 'Command Palette' });
  await page.keyboard.type('json');
  await expect(palette.getByRole('option').first()).toBeVisible();
  findings.push(...(await inBothThemes(page, 'palette')));
  await page.keyboard.press('Escape');
  await expect(palette).toHaveCount(0);

  // The tab strip with an active and an inactive tab, and the status bar of a tool.
  await openTool(page, 'base64', { navigate: false });
  await openTool(page, 'uuid-generator', { navigate: false });
  findings.push(...(await inBothThemes(page, 'tabs')));

  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  const settings = page.getByRole('dialog', { name: 'Settings' });
  await expect(settings).toBeVisible();
  for (const section of await settings.getByRole('navigation', { name: 'Settings sections' }).getByRole('button').all()) {
    await section.click();
    findings.push(...(await inBothThemes(page, `settings ${await section.innerText()}`)));
  }
  expect(listed(findings)).toBe('');
});
