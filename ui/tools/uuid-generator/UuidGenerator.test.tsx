// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { UuidGenerator } = await import('./UuidGenerator');

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const output = () => screen.getByLabelText('Output') as HTMLTextAreaElement;

it('makes one v5 UUID from the library digest whatever the count', async () => {
  render(<UuidGenerator />);
  fireEvent.change(screen.getByLabelText('Version'), { target: { value: '5' } });
  fireEvent.change(screen.getByLabelText('Name'), { target: { value: 'hello' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate 1 UUID v5' }));
  await waitFor(() => expect(output().value).toBe('9342d47a-1bab-5709-9869-c840b2eac501'));
  fireEvent.change(screen.getByLabelText('Namespace'), { target: { value: 'URL' } });
  fireEvent.change(screen.getByLabelText('Version'), { target: { value: '3' } });
  fireEvent.change(screen.getByLabelText('Name'), { target: { value: 'https://example.com/a?b=1' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate 1 UUID v3' }));
  await waitFor(() => expect(output().value).toBe('2b21ea5b-95eb-3b8f-a305-a905c75f0f12'));
});

it('reads the count, refuses too many and keeps the previous output', async () => {
  const toast = vi.spyOn(notifications, 'error').mockReturnValue(0);
  render(<UuidGenerator />);
  fireEvent.change(screen.getByLabelText('Count'), { target: { value: '0' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate 1 UUID v4' }));
  await waitFor(() => expect(output().value).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/));
  const kept = output().value;
  fireEvent.change(screen.getByLabelText('Count'), { target: { value: '5000' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate 5,000 UUID v4s' }));
  await waitFor(() => expect(toast).toHaveBeenCalledWith('Count must be between 1 and 1000'));
  expect(output().value).toBe(kept);
});

it('makes one identifier for a count that is not a whole number', async () => {
  render(<UuidGenerator />);
  fireEvent.change(screen.getByLabelText('Count'), { target: { value: '2.5' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate 1 UUID v4' }));
  await waitFor(() => expect(output().value).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/));
});

it('inspects what is pasted', async () => {
  render(<UuidGenerator />);
  const field = screen.getByPlaceholderText('Paste a UUID or ULID');
  fireEvent.change(field, { target: { value: ' 1EC9414C-232A-6B00-B3C8-9F6BDECED846 ' } });
  await waitFor(() => expect(screen.getByLabelText('Inspection').textContent).toBe(
    'TypeUUIDVersion6VariantRFC 4122 / RFC 9562Timestamp2022-02-22T19:22:22.000Z',
  ));
  fireEvent.change(field, { target: { value: '01aryz6s41tsv4rrffq69g5fav' } });
  await waitFor(() => expect(screen.getByLabelText('Inspection').textContent).toBe('TypeULIDTimestamp2016-07-30T22:36:16.385Z'));
  fireEvent.change(field, { target: { value: '8ZZZZZZZZZZZZZZZZZZZZZZZZZ' } });
  await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Not a valid UUID or ULID'));
});
