import { expect, openTool, test } from './fixtures';

// cURL to Code in the built interface: one pasted command written in each language.

const COMMAND = [
  "curl -X POST 'https://api.example.com/v1/items?page=2' \\",
  "  -H 'Authorization: Bearer abc' \\",
  '  --json \'{"name": "Widget", "ok": true}\' -m 2.5 -s',
].join('\n');

test('one command is shown in each language, with its notices and status', async ({ page }) => {
  const panel = await openTool(page, 'curl-to-code');
  await panel.getByRole('textbox', { name: 'cURL command' }).fill(COMMAND);
  await expect(panel.getByRole('status')).toContainText('POST api.example.com/v1/items · 3 headers · JSON body');
  await expect(panel.getByText('Ignored flags: -s')).toBeVisible();
  await expect(panel.getByText(/The code keeps tokens and passwords as written/)).toBeVisible();

  const expected: [string, string][] = [
    ['JavaScript', 'signal: AbortSignal.timeout(2500),'],
    ['Node.js', 'const response = await fetch("https://api.example.com/v1/items?page=2", {'],
    ['Python', '    "ok": True,'],
    ['Go', 'Timeout: time.Duration(2.5 * float64(time.Second)),'],
    ['PHP', "curl_setopt($ch, CURLOPT_POSTFIELDS, <<<'JSON'"],
    ['Rust', '.timeout(Duration::from_secs_f64(2.5))'],
    ['HTTPie', 'http --timeout=2.5 POST'],
  ];
  for (const [label, line] of expected) {
    await panel.getByRole('tab', { name: label }).click();
    await expect(panel.getByRole('textbox', { name: label, exact: true })).toHaveValue(new RegExp(escape(line)));
  }
  await panel.getByRole('tab', { name: 'Rust' }).click();
  await panel.getByRole('switch', { name: 'Async (Tokio)' }).click();
  await expect(panel.getByRole('textbox', { name: 'Rust', exact: true })).toHaveValue(/#\[tokio::main\]/);

  await panel.getByRole('textbox', { name: 'cURL command' }).fill('wget https://e.com/');
  await expect(panel.getByRole('alert')).toHaveText('The command must start with curl (line 1, column 1)');
  await expect(panel.getByRole('status')).toContainText('Invalid command');
});

function escape(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}
