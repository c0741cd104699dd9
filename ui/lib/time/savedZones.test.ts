// @vitest-environment jsdom
import { beforeEach, expect, it, vi } from 'vitest';
import { SAVED_ZONES_KEY, loadSavedZones, savedZones } from './savedZones';

beforeEach(() => {
  localStorage.clear();
  savedZones.reload();
});

it.each([
  ['["Asia/Tokyo", 5, null, "Mars/Base", "europe/berlin", "Europe/Berlin"]', ['Asia/Tokyo', 'europe/berlin']],
  ['{"zones": ["Asia/Tokyo"]}', []],
  ['[unreadable', []],
])('loads %s keeping only known zones, once each', (stored, zones) => {
  localStorage.setItem(SAVED_ZONES_KEY, stored);
  expect(loadSavedZones()).toEqual(zones);
});

it('adds zones in the offered spelling, once, tells every listener and saves each change', () => {
  const listener = vi.fn();
  const stop = savedZones.subscribe(listener);
  expect(savedZones.add('  asia/tokyo ')).toBeNull();
  expect(savedZones.add('ASIA/TOKYO')).toBeNull();
  expect(savedZones.add('utc')).toBeNull();
  expect(savedZones.add('   ')).toBeNull();
  expect(savedZones.add(' Mars/Base ')).toBe('Unknown time zone: Mars/Base. Use an IANA name such as Asia/Tokyo.');
  expect(savedZones.get()).toEqual(['Asia/Tokyo', 'UTC']);
  expect(JSON.parse(localStorage.getItem(SAVED_ZONES_KEY)!)).toEqual(['Asia/Tokyo', 'UTC']);
  expect(listener).toHaveBeenCalledTimes(2);

  savedZones.remove('Asia/Tokyo');
  expect(JSON.parse(localStorage.getItem(SAVED_ZONES_KEY)!)).toEqual(['UTC']);
  expect(listener).toHaveBeenCalledTimes(3);
  stop();
});

it('keeps the list in memory when storage refuses the write', () => {
  const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new Error('full');
  });
  vi.spyOn(console, 'error').mockImplementation(() => {});
  expect(savedZones.add('Asia/Tokyo')).toBeNull();
  expect(savedZones.get()).toEqual(['Asia/Tokyo']);
  setItem.mockRestore();
});
