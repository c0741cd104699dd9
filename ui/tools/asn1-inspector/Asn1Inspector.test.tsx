// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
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
const { Asn1Inspector } = await import('./Asn1Inspector');

afterEach(cleanup);

it('shows the result of what is typed', async () => {
  render(<Asn1Inspector />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Input' }), { target: { value: 'abc' } });
  await waitFor(() => expect(screen.getByRole('status', { name: 'Result' }).textContent).toBe('ABC'));
});
