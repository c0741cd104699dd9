// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { HtmlToJsx } = await import('./HtmlToJsx');

afterEach(cleanup);

it('converts what is typed, counts handlers, and checks the component name', async () => {
  render(<HtmlToJsx />);
  expect(screen.getByText('JSX appears here')).toBeTruthy();
  fireEvent.change(screen.getByRole('textbox', { name: 'HTML' }), { target: { value: '<button onclick="go()">Go</button>' } });
  await waitFor(() => expect(screen.getByRole('textbox', { name: 'JSX' }).textContent).toBe('<button onClick={() => {} /* go() */}>Go</button>'));
  expect(screen.getByText('1 line · 1 event handler needs code')).toBeTruthy();

  fireEvent.click(screen.getByRole('switch', { name: 'Wrap in a component' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'Name' }), { target: { value: 'card' } });
  await waitFor(() => expect(screen.getByText('Invalid name')).toBeTruthy());
  expect(screen.getByRole('alert').textContent).toBe('The component name must start with a capital letter and use only letters, digits, $, or _.');
});
