// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { ApiFormatter } = await import('./ApiFormatter');

// jsdom lays nothing out; the resizable split only needs the observer to exist.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

afterEach(cleanup);

it('shows the result of what is typed', async () => {
  render(<ApiFormatter />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Input' }), { target: { value: 'abc' } });
  await waitFor(() => expect(screen.getByRole('status', { name: 'Result' }).textContent).toBe('ABC'));
});
