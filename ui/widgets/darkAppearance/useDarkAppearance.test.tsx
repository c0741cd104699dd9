// @vitest-environment jsdom
import { act, render } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { useDarkAppearance } from './useDarkAppearance';

function Probe() {
  return <output>{useDarkAppearance() ? 'dark' : 'light'}</output>;
}

afterEach(() => document.documentElement.classList.remove('dark'));

it('follows the dark class of the root element as it comes and goes', async () => {
  const view = render(<Probe />);
  expect(view.container.textContent).toBe('light');
  // Mutation observers report after the current task; let them run.
  await act(async () => {
    document.documentElement.classList.add('dark');
    await Promise.resolve();
  });
  expect(view.container.textContent).toBe('dark');
  await act(async () => {
    document.documentElement.classList.remove('dark');
    await Promise.resolve();
  });
  expect(view.container.textContent).toBe('light');
});
