// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { runWithFixedClock } from '../../lib/time/fixedClock';
import { savedZones } from '../../lib/time';
import { TimeZoneConverter } from './TimeZoneConverter';

runWithFixedClock('Europe/Berlin', Date.UTC(2024, 0, 15, 12, 0, 0), () => {
  localStorage.clear();
  savedZones.reload();
});
afterEach(cleanup);

const rows = () =>
  Object.fromEntries(
    [...screen.getByLabelText('Times in each zone').querySelectorAll('dt')].map((term) => [
      term.textContent,
      term.nextElementSibling?.textContent,
    ]),
  );
const setDateTime = (value: string) =>
  fireEvent.change(screen.getByLabelText('Date and time'), { target: { value } });
const from = () => screen.getByRole('combobox', { name: 'From time zone' }) as HTMLInputElement;
const setFrom = (value: string) => fireEvent.change(from(), { target: { value } });

it('starts on the current time at home and converts a typed wall time with day changes', () => {
  savedZones.add('Asia/Tokyo');
  savedZones.add('Europe/Berlin');
  render(<TimeZoneConverter />);
  expect((screen.getByLabelText('Date and time') as HTMLInputElement).value).toBe('2024-01-15T13:00');
  expect(from().value).toBe('Europe/Berlin');

  setFrom('UTC');
  setDateTime('2024-01-15T23:00');
  // The saved Europe/Berlin is the Local row already: listed once.
  expect(rows()).toEqual({
    UTC: '2024-01-15 23:00:00 +00:00',
    'Local (Europe/Berlin)': '2024-01-16 00:00:00 +01:00+1 day',
    'Asia/Tokyo': '2024-01-16 08:00:00 +09:00+1 day',
  });
  expect((screen.getByRole('button', { name: 'Convert from UTC' }) as HTMLButtonElement).disabled).toBe(true);
  expect(screen.getByRole('button', { name: 'Remove Asia/Tokyo' })).toBeTruthy();
  expect(screen.queryByRole('button', { name: 'Remove Europe/Berlin' })).toBeNull();

  fireEvent.click(screen.getByRole('button', { name: 'Convert from Asia/Tokyo' }));
  expect(from().value).toBe('Asia/Tokyo');
  expect((screen.getByLabelText('Date and time') as HTMLInputElement).value).toBe('2024-01-16T08:00');
  expect(rows().UTC).toBe('2024-01-15 23:00:00 +00:00\u22121 day');
  expect(screen.getByText('The same moment in each time zone. The day change is from the date in Asia/Tokyo.')).toBeTruthy();
});

it('moves a skipped time ahead and lets either occurrence of a repeated one be shown', () => {
  savedZones.add('America/New_York');
  render(<TimeZoneConverter />);
  setFrom('america/new_york');
  setDateTime('2024-03-10T02:30');
  expect(
    screen.getByText(
      'This time does not exist in America/New_York because clocks move forward. It moved ahead by 60 minutes.',
    ),
  ).toBeTruthy();
  expect(rows().UTC).toBe('2024-03-10 07:30:00 +00:00');

  setDateTime('2024-11-03T01:30');
  expect(
    screen.getByText(
      'This time happens twice in America/New_York because clocks move back. Showing the first one (UTC-04:00).',
    ),
  ).toBeTruthy();
  expect(rows().UTC).toBe('2024-11-03 05:30:00 +00:00');
  fireEvent.click(screen.getByRole('button', { name: 'Use the second time' }));
  expect(screen.getByText(/Showing the second one \(UTC-05:00\)\.$/)).toBeTruthy();
  expect(rows().UTC).toBe('2024-11-03 06:30:00 +00:00');

  // Converting from UTC and back keeps the second occurrence: the moment is kept.
  fireEvent.click(screen.getByRole('button', { name: 'Convert from UTC' }));
  fireEvent.click(screen.getByRole('button', { name: 'Convert from America/New_York' }));
  expect(rows().UTC).toBe('2024-11-03 06:30:00 +00:00');
  expect(screen.getByRole('button', { name: 'Use the first time' })).toBeTruthy();

  // A new date resets the choice.
  setDateTime('2024-11-03T01:45');
  expect(rows().UTC).toBe('2024-11-03 05:45:00 +00:00');
});

it('keeps the previous zone for an unknown name and puts it back on leaving the field', () => {
  render(<TimeZoneConverter />);
  setFrom('asia/tokyo');
  setFrom('Mars/Base ');
  expect(screen.getByRole('alert').textContent).toBe(
    'Unknown time zone: Mars/Base. The conversion still uses Asia/Tokyo.',
  );
  fireEvent.blur(from());
  expect(from().value).toBe('Asia/Tokyo');
  expect(screen.queryByRole('alert')).toBeNull();

  setDateTime('');
  expect(screen.getByRole('alert').textContent).toBe('Enter a date and time.');
  expect(screen.queryByLabelText('Times in each zone')).toBeNull();
});
