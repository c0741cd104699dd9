// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { runWithFixedClock } from '../../lib/time/fixedClock';
import { savedZones } from '../../lib/time';
import { TimestampConverter } from './TimestampConverter';

runWithFixedClock('Europe/Berlin', Date.UTC(2024, 0, 15, 12, 0, 0), () => {
  localStorage.clear();
  savedZones.reload();
});
afterEach(cleanup);


// Label and value of each row of a list.
const listValues = (label: string) =>
  Object.fromEntries(
    [...screen.getByLabelText(label).querySelectorAll('dt')].map((term) => [
      term.textContent,
      term.nextElementSibling?.textContent,
    ]),
  );
const forms = () => listValues('Timestamp forms');
const zoneValues = () => listValues('Times in zones');

const type = (text: string) =>
  fireEvent.change(screen.getByRole('textbox', { name: 'Timestamp or date' }), { target: { value: text } });

it('shows the read instant in every form, with the offset in the status line', async () => {
  render(<TimestampConverter />);
  expect(screen.getByText('Showing the current time.')).toBeTruthy();
  expect(forms().Relative).toBe('now');

  type('1705320000 + 1h30m');
  await waitFor(() => expect(screen.getByText('Read as Unix seconds. Offset: +5,400 seconds.')).toBeTruthy());
  expect(forms()).toEqual({
    'Unix seconds': '1705325400',
    'Unix milliseconds': '1705325400000',
    'ISO 8601 (UTC)': '2024-01-15T13:30:00.000Z',
    'ISO 8601 (local)': '2024-01-15T14:30:00.000+01:00',
    'RFC 2822': 'Mon, 15 Jan 2024 13:30:00 GMT',
    Relative: 'in 1 hour',
    'Calendar (local)': 'Monday, day 15 of 366, ISO week 2024-W03',
  });
  expect(screen.getByRole('button', { name: 'Copy Calendar (local)' })).toBeTruthy();
  expect(zoneValues()).toEqual({ 'Local (Europe/Berlin)': '2024-01-15 14:30:00 +01:00' });

  type('2024-01-15 12:00:00');
  await waitFor(() => expect(screen.getByText('Read as a date in local time (Europe/Berlin).')).toBeTruthy());
  type('now - 0.25');
  await waitFor(() => expect(screen.getByText('Showing the current time. Offset: -0.25 seconds.')).toBeTruthy());
});

it('shows the error and keeps the zone rows on the current time', async () => {
  render(<TimestampConverter />);
  type('now 1d');
  await waitFor(() =>
    expect(screen.getByRole('alert').textContent).toBe(
      'Enter a Unix timestamp, a date such as 2024-01-15T12:00:00Z, or an expression such as now - 1d.',
    ),
  );
  expect(screen.queryByLabelText('Timestamp forms')).toBeNull();
  expect(zoneValues()).toEqual({ 'Local (Europe/Berlin)': '2024-01-15 13:00:00 +01:00' });
});

it('adds, refuses and removes saved zones', () => {
  render(<TimestampConverter />);
  const field = screen.getByRole('combobox', { name: 'Add a time zone' });
  const add = screen.getByRole('button', { name: 'Add' });
  expect((add as HTMLButtonElement).disabled).toBe(true);

  fireEvent.change(field, { target: { value: 'Mars/Base' } });
  fireEvent.click(add);
  expect(screen.getByRole('alert').textContent).toBe('Unknown time zone: Mars/Base. Use an IANA name such as Asia/Tokyo.');
  fireEvent.change(field, { target: { value: 'asia/tokyo' } });
  expect(screen.queryByRole('alert')).toBeNull();
  fireEvent.keyDown(field, { key: 'Enter' });
  expect((field as HTMLInputElement).value).toBe('');
  expect(zoneValues()['Asia/Tokyo']).toBe('2024-01-15 21:00:00 +09:00');
  expect(JSON.parse(localStorage.getItem('brambix-timestamp-zones')!)).toEqual(['Asia/Tokyo']);

  fireEvent.click(screen.getByRole('button', { name: 'Remove Asia/Tokyo' }));
  expect(zoneValues()['Asia/Tokyo']).toBeUndefined();
  expect(localStorage.getItem('brambix-timestamp-zones')).toBe('[]');
});
