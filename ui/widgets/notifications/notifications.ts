import { toast, type ExternalToast } from 'sonner';

export interface NotificationOptions {
  description?: string;
  /** How long it stays, in ms; 4000 when not given. */
  duration?: number;
  /** A later notification with the same id replaces this one. */
  id?: string;
  action?: { label: string; onClick: () => void };
}

function toToastOptions(options: NotificationOptions | undefined): ExternalToast | undefined {
  if (!options) return undefined;
  const { description, duration, id, action } = options;
  return {
    description,
    duration,
    id,
    action: action && { label: action.label, onClick: () => action.onClick() },
  };
}

/** Short messages at the bottom right; shown by the one `NotificationHost` on the page. */
export const notifications = {
  show(text: string, options?: NotificationOptions): string | number {
    return toast(text, toToastOptions(options));
  },
  success(text: string, options?: NotificationOptions): string | number {
    return toast.success(text, toToastOptions(options));
  },
  error(text: string, options?: NotificationOptions): string | number {
    return toast.error(text, toToastOptions(options));
  },
  dismissAll(): void {
    toast.dismiss();
  },
};
