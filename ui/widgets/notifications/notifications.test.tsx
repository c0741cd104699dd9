// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { NotificationHost } from './NotificationHost';
import { loadNotificationLibrary, notifications } from './notifications';

afterEach(cleanup);

// jsdom has no media queries; the list asks for one.
window.matchMedia ??= ((query: string) => ({
  matches: false,
  media: query,
  addEventListener() {},
  removeEventListener() {},
  addListener() {},
  removeListener() {},
})) as unknown as typeof window.matchMedia;

describe('notifications', () => {
  it('keeps what is posted before the list is on screen, and drops it when all are dismissed', async () => {
    notifications.show('dropped');
    notifications.dismissAll();
    const first = notifications.show('first');
    notifications.error('second', { id: 'kept-id' });
    expect(first).toEqual(expect.any(String));
    render(<NotificationHost />);
    await act(async () => {
      await loadNotificationLibrary();
    });
    expect(await screen.findByText('second')).toBeTruthy();
    const texts = [...document.querySelectorAll('[data-sonner-toast]')].map((toast) => toast.textContent);
    expect(texts.some((text) => text?.includes('first'))).toBe(true);
    expect(screen.queryByText('dropped')).toBeNull();

    // Once the list is there, a notification shows straight away.
    act(() => void notifications.success('third'));
    expect(await screen.findByText('third')).toBeTruthy();
  });
});
