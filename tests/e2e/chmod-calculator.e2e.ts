import { expect, openTool, test } from './fixtures';

// The chmod Calculator in the built interface: a pasted command reaches every field.

test('a pasted chmod command updates every field, and the field typed in keeps its text', async ({ page }) => {
  const panel = await openTool(page, 'chmod-calculator');
  const octal = panel.getByLabel('Octal', { exact: true });
  await expect(octal).toHaveValue('755');

  const pasted = "sudo chmod -R 2750 'my project'";
  await octal.fill(pasted);
  await expect(panel.getByLabel('Symbolic', { exact: true })).toHaveValue('rwxr-s---');
  await expect(octal).toHaveValue(pasted);
  await expect(panel.getByText('Read as 2750.')).toBeVisible();
  await expect(panel.getByLabel('File or directory')).toHaveValue('my project');
  await expect(panel.getByRole('switch', { name: 'Recursive (-R)' })).toHaveAttribute('aria-checked', 'true');
  await expect(panel.getByRole('checkbox', { name: 'Setgid' })).toBeChecked();
  await expect(panel.getByRole('checkbox', { name: 'Others read' })).not.toBeChecked();
  await expect(panel.getByText("chmod -R 2750 'my project'")).toBeVisible();
  await expect(panel.getByText("chmod -R u=rwx,g=rxs,o= 'my project'")).toBeVisible();
  await expect(panel.getByText('Setgid: the program runs with the group of the file.')).toBeVisible();

  await octal.fill('chmod -R -v');
  await expect(panel.getByText('The chmod command has no mode. Add one, such as chmod 755 file.')).toBeVisible();
  await panel.getByLabel('File or directory').fill('-R');
  await expect(panel.getByText('chmod -R -- 2750 -R')).toBeVisible();
});
