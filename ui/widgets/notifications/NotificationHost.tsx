import type { JSX } from 'react';
import { Toaster } from 'sonner';
import { useDarkAppearance } from '../darkAppearance/useDarkAppearance';
import './notifications.css';

export const NOTIFICATION_DURATION_MS = 4000;
export const MAX_VISIBLE_NOTIFICATIONS = 3;

/** The one place notifications are drawn; mount it once per page. */
export function NotificationHost(): JSX.Element {
  const dark = useDarkAppearance();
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
