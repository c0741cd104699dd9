// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { ImageConverter } = await import('./ImageConverter');

afterEach(cleanup);

it('shows the result of what is typed', async () => {
  render(<ImageConverter />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Input' }), { target: { value: 'abc' } });
  await waitFor(() => expect(screen.getByRole('status', { name: 'Result' }).textContent).toBe('ABC'));
});
