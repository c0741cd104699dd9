// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';

const saveBlob = vi.fn();
vi.mock('../../bridge/saveBlob', () => ({ saveBlob }));
const { Stopwatch } = await import('./Stopwatch');

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_000_000);
  saveBlob.mockReset();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const button = (name: string) => screen.getByRole('button', { name }) as HTMLButtonElement;
const clickAt = (name: string, time: number) => {
  vi.setSystemTime(time);
  fireEvent.click(button(name));
};
// jsdom's Blob has no text().
const readText = (blob: Blob) =>
  new Promise<string>((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as string);
    reader.readAsText(blob);
  });
const display = () => screen.getByRole('timer', { name: 'Elapsed time' }).textContent;

it('measures from the clicks, records laps and resets', () => {
  render(<Stopwatch />);
  expect(display()).toBe('00:00:00.00');
  expect(button('Lap').disabled).toBe(true);
  expect(button('Reset').disabled).toBe(true);
  expect(screen.getByText('Start the stopwatch, then record a lap to compare split times.')).toBeTruthy();

  clickAt('Start', 1_000_000);
  clickAt('Lap', 1_005_000);
  clickAt('Lap', 1_012_000);
  clickAt('Pause', 1_013_500);
  expect(display()).toBe('00:00:13.50');
  expect(button('Lap').disabled).toBe(true);
  expect(
    [...screen.getByRole('table').querySelectorAll('tbody tr')].map((row) =>
      [...row.children].map((cell) => cell.textContent),
    ),
  ).toEqual([
    ['1', '00:00:05.00', '00:00:05.00'],
    ['2', '00:00:07.00', '00:00:12.00'],
  ]);

  clickAt('Resume', 2_000_000);
  clickAt('Pause', 2_000_500);
  expect(display()).toBe('00:00:14.00');

  clickAt('Reset', 2_100_000);
  expect(display()).toBe('00:00:00.00');
  expect(screen.queryByRole('table')).toBeNull();
  expect(button('Start')).toBeTruthy();
  expect(button('Reset').disabled).toBe(true);
});

it('exports the laps as CSV and says so when saving fails', async () => {
  render(<Stopwatch />);
  clickAt('Start', 1_000_000);
  clickAt('Lap', 1_001_500);
  saveBlob.mockResolvedValueOnce(true);
  fireEvent.click(button('Export laps'));
  await waitFor(() => expect(saveBlob).toHaveBeenCalledTimes(1));
  const [blob, name] = saveBlob.mock.calls[0] as [Blob, string];
  expect(name).toBe('stopwatch-laps.csv');
  expect(blob.type).toBe('text/csv');
  expect(await readText(blob)).toBe('Lap,Split,Total\n1,00:00:01.50,00:00:01.50');
  expect(screen.queryByRole('alert')).toBeNull();

  vi.spyOn(console, 'error').mockImplementation(() => {});
  saveBlob.mockRejectedValueOnce(new Error('disk full'));
  fireEvent.click(button('Export laps'));
  await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Could not save laps. Try copying them instead.'));
});
