// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeAll, expect, it, vi } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
let coreReady: Promise<Core>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => coreReady,
}));
beforeAll(() => {
  coreReady = loadNodeCore();
});
const { SemverCalculator } = await import('./SemverCalculator');

afterEach(cleanup);

function resultRows() {
  const table = screen.getByRole('table', { name: 'Results' });
  return within(table)
    .getAllByRole('row')
    .slice(1)
    .map((row) => row.textContent);
}

it('explains and checks the npm defaults through node-semver and the shared texts', async () => {
  render(<SemverCalculator />);
  await waitFor(() => expect(screen.getByLabelText('Normalized range').textContent).toBe('>=1.2.0 <2.0.0-0 || >=2.0.0 <2.1.0-0'));
  expect(screen.getByText('At least 1.2.0 and below 2.0.0.')).toBeTruthy();
  expect(screen.getByText('at least 2.0.0 and below 2.1.0.')).toBeTruthy();
  expect(resultRows()).toEqual([
    '1.1.9No match',
    '1.2.0Matches',
    '1.4.2Matches',
    '1.9.0-beta.1Pre-release excluded',
    '2.0.0Matches',
    '2.0.5Matches Highest',
    '2.1.0No match',
  ]);
  expect(screen.getByText('Highest match: 2.0.5')).toBeTruthy();
  expect(screen.getByText('2.0.0-beta.11 is older than 2.0.0-rc.1.')).toBeTruthy();
  expect(screen.getByText('Change between them: prerelease')).toBeTruthy();
  const next = within(screen.getByRole('list', { name: 'Next versions' })).getAllByRole('listitem');
  expect(next.map((item) => item.textContent)).toEqual([
    'Major2.0.0',
    'Minor2.0.0',
    'Patch2.0.0',
    'Pre-major3.0.0-rc.0',
    'Pre-minor2.1.0-rc.0',
    'Pre-patch2.0.1-rc.0',
    'Pre-release2.0.0-rc.0',
  ]);
});

it('switches an example range to the new ecosystem and marks errors', async () => {
  render(<SemverCalculator />);
  fireEvent.click(screen.getByRole('tab', { name: 'Cargo' }));
  expect((screen.getByLabelText('Range') as HTMLInputElement).value).toBe('1.2');
  await waitFor(() => expect(screen.getByLabelText('Normalized range').textContent).toBe('>=1.2.0, <2.0.0'));
  expect(resultRows()[3]).toBe('1.9.0-beta.1Pre-release excluded');
  fireEvent.change(screen.getByLabelText('Range'), { target: { value: '1.2 || 2' } });
  await waitFor(() => expect(screen.getByRole('alert').textContent).toMatch(/^Cargo does not support \|\|/));
  expect(resultRows()[0]).toBe('1.1.9Fix the range first');
  fireEvent.change(screen.getByLabelText('First version'), { target: { value: 'v1.0.0' } });
  await waitFor(() =>
    expect(screen.getByText('First version: Not a valid Cargo version. Cargo versions have no v or = prefix.')).toBeTruthy(),
  );
  expect(screen.getByLabelText('Order').textContent).toBe('?');
  expect(screen.getByLabelText('First version').getAttribute('aria-invalid')).toBe('true');
  // A range the user wrote stays when the ecosystem changes.
  fireEvent.click(screen.getByRole('tab', { name: 'Python (PEP 440)' }));
  expect((screen.getByLabelText('Range') as HTMLInputElement).value).toBe('1.2 || 2');
});

it('reads a range error from node-semver with the hint', async () => {
  render(<SemverCalculator />);
  fireEvent.change(screen.getByLabelText('Range'), { target: { value: '>=1.2 <<' } });
  await waitFor(() => expect(screen.getByRole('alert').textContent).toMatch(/\. Check the operators and versions\.$/));
});
