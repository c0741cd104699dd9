import { useEffect, useState, type JSX } from 'react';
import { useDarkAppearance } from '../darkAppearance/useDarkAppearance';
import {
  loadNotificationLibrary,
  notificationLibrary,
  onNotificationLibrary,
  setNotificationHostReady,
} from './notifications';
import './notifications.css';

export const NOTIFICATION_DURATION_MS = 4000;
export const MAX_VISIBLE_NOTIFICATIONS = 3;

/** The one place notifications are drawn; mount it once per page. */
export function NotificationHost(): JSX.Element | null {
  const dark = useDarkAppearance();
  const [sonner, setSonner] = useState(notificationLibrary);

  // Fetched once the page is idle, unless a notification asks for it first.
  useEffect(() => {
    if (sonner) return;
    const stop = onNotificationLibrary(setSonner);
    const load = () => void loadNotificationLibrary().catch((error: unknown) => console.error('Failed to load notifications:', error));
    if (typeof requestIdleCallback !== 'function') {
      const timer = setTimeout(load, 0);
      return () => {
        stop();
        clearTimeout(timer);
      };
    }
    const idle = requestIdleCallback(load, { timeout: 2000 });
    return () => {
      stop();
      cancelIdleCallback(idle);
    };
  }, [sonner]);

  // The list listens from its own effect, which runs before this one: what waited can show now.
  useEffect(() => {
    if (!sonner) return;
    setNotificationHostReady(true);
    return () => setNotificationHostReady(false);
  }, [sonner]);

  if (!sonner) return null;
  const { Toaster } = sonner;
  return (
    <Toaster
      position="bottom-right"
      visibleToasts={MAX_VISIBLE_NOTIFICATIONS}
      duration={NOTIFICATION_DURATION_MS}
      theme={dark ? 'dark' : 'light'}
      containerAriaLabel="Notifications"
      // Expanded, so that each of the (at most three) notifications can be read at once.
      expand
    />
  );
}
