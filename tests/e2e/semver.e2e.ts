import { expect, openTool, test } from './fixtures';

// The Semver Calculator in the built interface: npm through node-semver, Composer through the core.

test('the npm defaults fill all three cards', async ({ page }) => {
  const panel = await openTool(page, 'semver');
  await expect(panel.getByLabel('Normalized range', { exact: true })).toHaveText('>=1.2.0 <2.0.0-0 || >=2.0.0 <2.1.0-0');
  await expect(panel.getByText('At least 1.2.0 and below 2.0.0.')).toBeVisible();
  const results = panel.getByRole('table', { name: 'Results' });
  await expect(results.getByRole('row', { name: /1\.9\.0-beta\.1/ })).toContainText('Pre-release excluded');
  await expect(results.getByRole('row', { name: /2\.0\.5/ })).toContainText('Highest');
  await expect(panel.getByText('Highest match: 2.0.5')).toBeVisible();
  await expect(panel.getByText('2.0.0-beta.11 is older than 2.0.0-rc.1.')).toBeVisible();
  await expect(panel.getByLabel('Order', { exact: true })).toHaveText('<');
  await expect(panel.getByRole('list', { name: 'Next versions' })).toContainText('3.0.0-rc.0');
  await panel.getByLabel('Pre-release id', { exact: true }).fill('beta');
  await expect(panel.getByRole('list', { name: 'Next versions' })).toContainText('3.0.0-beta.0');
});

test('Composer reads the range, the stabilities and the comparison in the core', async ({ page }) => {
  const panel = await openTool(page, 'semver');
  await panel.getByRole('tab', { name: 'Composer' }).click();
  await expect(panel.getByLabel('Range', { exact: true })).toHaveValue('^1.2 || ^2.0');
  await panel.getByLabel('Examples', { exact: true }).selectOption({ label: 'Beta allowed' });
  await expect(panel.getByLabel('Normalized range', { exact: true })).toHaveText('>=2.0.0.0-dev <3.0.0.0-dev');
  await panel.getByRole('textbox', { name: 'Versions' }).fill('2.1.0-beta1\n2.0.0-alpha1\ndev-main');
  const results = panel.getByRole('table', { name: 'Results' });
  await expect(results.getByRole('row', { name: /2\.1\.0-beta1/ })).toContainText('Matches');
  await expect(results.getByRole('row', { name: /2\.0\.0-alpha1/ })).toContainText('Matches, not stable enough');
  await expect(results.getByRole('row', { name: /dev-main/ })).toContainText('Branch versions such as dev-main');
  await panel.getByLabel('First version', { exact: true }).fill('1.0.0');
  await panel.getByLabel('Second version', { exact: true }).fill('1.0.0-patch1');
  await expect(panel.getByText('1.0.0.0 is older than 1.0.0.0-patch1.')).toBeVisible();
  await expect(panel.getByText('Change between them: stability')).toBeVisible();
  await panel.getByLabel('Range', { exact: true }).fill('~>1.2');
  await expect(panel.getByRole('alert')).toHaveText('Invalid operator "~>" in "~>1.2". Use the ~ operator.');
});

test('a long version list is checked off the page and only the rows in sight are rendered', async ({ page }) => {
  const panel = await openTool(page, 'semver');
  await panel.getByRole('textbox', { name: 'Versions' }).evaluate((element: HTMLTextAreaElement) => {
    const versions = Array.from({ length: 12_000 }, (_, i) => `1.${i % 50}.${i}`).join('\n');
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(element, versions);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await expect(panel.getByText('Highest match: 1.49.11999')).toBeVisible({ timeout: 20_000 });
  const results = panel.getByRole('table', { name: 'Results' });
  await expect(results.getByRole('row', { name: /^1\.0\.0 / })).toBeVisible();
  // Of 12,000 rows only a window is in the page; the last comes in when the list is scrolled to it.
  expect(await results.getByRole('row').count()).toBeLessThan(200);
  await expect(results.getByRole('row', { name: /1\.49\.11999/ })).toHaveCount(0);
  await panel.getByRole('region', { name: 'Results list' }).evaluate((box) => box.scrollTo(0, box.scrollHeight));
  await expect(results.getByRole('row', { name: /1\.49\.11999/ })).toContainText('Highest');
  await expect(results.getByRole('row', { name: /^1\.0\.0 / })).toHaveCount(0);
  expect(await results.getByRole('row').count()).toBeLessThan(200);
});
