// Opening a tool by its catalog id, the way a person does: from the sidebar, in its category.
import { expect, test as base, type Locator, type Page } from '@playwright/test';
import { findTool } from '../../ui/shell/catalog/catalog';

export interface OpenToolOptions {
  /** Load the application first (default); off, the tool opens in the page as it is. */
  navigate?: boolean;
}

/** Opens the tool and resolves to its panel once its view has loaded. */
export async function openTool(page: Page, id: string, { navigate = true }: OpenToolOptions = {}): Promise<Locator> {
  const tool = findTool(id);
  if (!tool) throw new Error(`No tool has the id "${id}".`);
  if (navigate) await page.goto('/');
  const header = page.getByRole('button', { name: tool.category, exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: tool.name, exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: tool.name });
  await expect(panel).toBeVisible();
  // Views are fetched on first use: wait out the loading line, and fail at once if the fetch did.
  await expect(panel.getByText(`Loading ${tool.name}…`)).toHaveCount(0);
  await expect(panel.getByText(`${tool.name} could not be loaded.`)).toHaveCount(0);
  return panel;
}

export const test = base.extend<{ openTool: (id: string, options?: OpenToolOptions) => Promise<Locator> }>({
  openTool: async ({ page }, use) => {
    await use((id, options) => openTool(page, id, options));
  },
});

export { expect };
