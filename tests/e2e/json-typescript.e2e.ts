import { expect, openTool, test } from './fixtures';

// JSON to Code and the JSON Schema Validator in the built interface.

test('a sample becomes TypeScript and Go', async ({ page }) => {
  const panel = await openTool(page, 'json-typescript');
  await panel.getByRole('textbox', { name: 'JSON input' }).fill('[{"id": 1, "name": "Ada"}, {"id": 2.5, "tags": []}]');
  await expect(panel.getByRole('textbox', { name: 'TypeScript output' })).toHaveText(
    'export type Root = RootItem[];\n\nexport interface RootItem {\n  id: number;\n  name?: string;\n' +
      '  // The sample array is empty, so the element type is unknown.\n  tags?: unknown[];\n}',
  );
  await expect(panel.getByRole('status')).toContainText('2 types · TypeScript');
  await panel.getByRole('tab', { name: 'Go' }).click();
  await expect(panel.getByRole('textbox', { name: 'Go output' })).toContainText('\tID   float64 `json:"id"`');
  await expect(panel.getByRole('status')).toContainText('2 types · Go');
  await panel.getByRole('textbox', { name: 'JSON input' }).fill('{"a": 1,}');
  await expect(panel.getByRole('alert')).toHaveText('Line 1, column 9: Invalid JSON. Trailing comma before }');
  await expect(panel.getByRole('status')).toContainText('Invalid JSON');
});

test('the validator lists a failing document’s issues, selects the member name, and generates a schema', async ({ page }) => {
  const panel = await openTool(page, 'json-schema');
  const schema = panel.getByRole('textbox', { name: 'Schema' });
  const data = panel.getByRole('textbox', { name: 'Data' });
  await schema.fill('{"type":"object","required":["name"],"additionalProperties":false}');
  await data.fill('{\n  "nam": 1\n}');
  await expect(panel.getByRole('status')).toContainText('Draft-07 · JSON data · 2 errors');
  const issues = panel.getByRole('list', { name: 'Data errors' }).getByRole('button');
  await expect(issues).toHaveText(['/Missing required property "name"required', '/namProperty "nam" is not allowedadditionalProperties']);
  await issues.nth(1).click();
  expect(await data.evaluate((area: HTMLTextAreaElement) => area.value.slice(area.selectionStart, area.selectionEnd))).toBe('"nam"');

  // A catastrophic pattern is stopped by the time limit and the window stays responsive.
  await schema.fill('{"properties": {"nam": {"type": "string", "pattern": "^(a+)+$"}}}');
  await data.fill(`{"nam": "${'a'.repeat(40)}!"}`);
  await expect(panel.getByText('Validation took too long and was stopped.', { exact: false })).toBeVisible({ timeout: 20_000 });

  await panel.getByRole('button', { name: 'Clear' }).first().click();
  await data.fill('kind: Pod\nmetadata:\n  name: web\nspec:\n  replicas: 2\n');
  await panel.getByRole('button', { name: 'Generate from data' }).click();
  await expect(schema).toHaveValue(/"\$schema": "https:\/\/json-schema.org\/draft\/2020-12\/schema"/);
  await expect(panel.getByRole('status')).toContainText('Draft 2020-12 · YAML data · Valid');
  await expect(panel.getByText('Valid. The data matches the schema.')).toBeVisible();
});
