// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { LoremIpsum } = await import('./LoremIpsum');

afterEach(cleanup);

const output = () => (screen.getByRole('textbox', { name: 'Generated text' }) as HTMLTextAreaElement).value;

it('opens on three paragraphs and keeps a count per kind', async () => {
  render(<LoremIpsum />);
  await waitFor(() => expect(output().split('\n\n')).toHaveLength(3));
  expect(output().startsWith('Lorem ipsum ')).toBe(true);
  expect(screen.getByText(/^3 paragraphs · [\d,]+ characters$/)).toBeTruthy();
  fireEvent.click(screen.getByRole('tab', { name: 'Words' }));
  fireEvent.change(screen.getByLabelText('Count'), { target: { value: '2' } });
  await waitFor(() => expect(output()).toBe('Lorem ipsum'));
  fireEvent.click(screen.getByRole('tab', { name: 'Emails' }));
  expect((screen.getByLabelText('Count') as HTMLInputElement).value).toBe('10');
  fireEvent.change(screen.getByLabelText('Count'), { target: { value: '5000' } });
  fireEvent.blur(screen.getByLabelText('Count'));
  expect((screen.getByLabelText('Count') as HTMLInputElement).value).toBe('1000');
  await waitFor(() => expect(new Set(output().split('\n')).size).toBe(1000));
  fireEvent.click(screen.getByRole('tab', { name: 'Words' }));
  expect((screen.getByLabelText('Count') as HTMLInputElement).value).toBe('2');
});
