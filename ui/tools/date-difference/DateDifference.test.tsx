// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { runWithFixedClock } from '../../lib/time/fixedClock';
import { DateDifference } from './DateDifference';
import { dateDifference, readLocalDateTime } from './difference';

runWithFixedClock('Europe/Berlin', Date.UTC(2024, 0, 15, 12, 34, 56));
afterEach(cleanup);

const tiles = () =>
  Object.fromEntries(
    [...document.querySelectorAll('.date-difference-tile')].map((tile) => [
      tile.querySelector('dt')?.textContent,
      tile.querySelector('dd')?.textContent,
    ]),
  );
const set = (name: string, value: string) => fireEvent.change(screen.getByLabelText(name), { target: { value } });

it('starts on a day from yesterday to today, counts each unit on its own and follows the order', () => {
  render(<DateDifference />);
  expect((screen.getByLabelText('First date') as HTMLInputElement).value).toBe('2024-01-14');
  expect((screen.getByLabelText('Second date') as HTMLInputElement).value).toBe('2024-01-15');
  expect(tiles()).toEqual({
    Years: '0',
    Months: '0',
    Weeks: '0',
    Days: '1',
    Hours: '24',
    Minutes: '1440',
    Seconds: '86400',
    Milliseconds: (86_400_000).toLocaleString(),
  });
  expect(screen.getByText('Second date is later')).toBeTruthy();

  set('First date', '2025-01-01');
  set('Second date', '2024-01-01');
  expect(tiles()).toMatchObject({ Years: '1', Months: '12', Weeks: '52', Days: '366' });
  expect(screen.getByText('Second date is earlier')).toBeTruthy();

  fireEvent.click(screen.getByRole('button', { name: 'Now (second date)' }));
  expect((screen.getByLabelText('Second time') as HTMLInputElement).value).toBe('13:34');

  set('First date', '');
  expect(screen.queryByRole('region', { name: 'Difference' })).toBeNull();
});

it('counts real elapsed time across daylight-saving changes', () => {
  const spring = dateDifference(readLocalDateTime('2024-03-30', '00:00')!, readLocalDateTime('2024-03-31', '00:00')!);
  expect(spring).toMatchObject({ days: 1, hours: 24 });
  const across = dateDifference(readLocalDateTime('2024-03-31', '00:00')!, readLocalDateTime('2024-04-01', '00:00')!);
  expect(across).toMatchObject({ days: 0, hours: 23, minutes: 1380 });
  const autumn = dateDifference(readLocalDateTime('2024-10-27', '00:00')!, readLocalDateTime('2024-10-28', '00:00')!);
  expect(autumn).toMatchObject({ days: 1, hours: 25 });
  expect(readLocalDateTime('2024-02-30', '00:00')).toBeNull();
  // Years below 100 are not read as 1900-1999.
  expect(new Date(readLocalDateTime('0050-03-01', '00:00')!).getFullYear()).toBe(50);
});
