export { notifications, type NotificationOptions } from './notifications';
export { NotificationHost } from './NotificationHost';
