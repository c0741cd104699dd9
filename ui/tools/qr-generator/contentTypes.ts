export type ContentType = 'text' | 'wifi' | 'contact' | 'email' | 'phone' | 'sms' | 'location' | 'event';

export const CONTENT_TYPES: readonly { value: ContentType; label: string; title: string; hint: string }[] = [
  { value: 'text', label: 'Text', title: 'Text or URL', hint: 'Enter text or a URL.' },
  { value: 'wifi', label: 'Wi-Fi', title: 'Wi-Fi network', hint: 'Enter the network name.' },
  { value: 'contact', label: 'Contact', title: 'Contact', hint: 'Enter a name or an organization.' },
  { value: 'email', label: 'Email', title: 'Email', hint: 'Enter an email address.' },
  { value: 'phone', label: 'Phone', title: 'Phone number', hint: 'Enter a phone number.' },
  { value: 'sms', label: 'SMS', title: 'SMS', hint: 'Enter a phone number.' },
  { value: 'location', label: 'Location', title: 'Location', hint: 'Enter the latitude and longitude.' },
  { value: 'event', label: 'Event', title: 'Calendar event', hint: 'Enter a title and a start time.' },
];

export type FieldKind = 'text' | 'multiline' | 'switch' | 'security' | 'datetime';
export interface FieldSpec {
  name: string;
  label: string;
  kind?: FieldKind;
  placeholder?: string;
}

export const FORM_FIELDS: Record<Exclude<ContentType, 'text'>, readonly FieldSpec[]> = {
  wifi: [
    { name: 'ssid', label: 'Network name (SSID)' },
    { name: 'security', label: 'Security', kind: 'security' },
    { name: 'password', label: 'Password' },
    { name: 'hidden', label: 'Hidden network', kind: 'switch' },
  ],
  contact: [
    { name: 'first-name', label: 'First name' },
    { name: 'last-name', label: 'Last name' },
    { name: 'organization', label: 'Organization' },
    { name: 'title', label: 'Job title' },
    { name: 'phone', label: 'Phone' },
    { name: 'email', label: 'Email' },
    { name: 'website', label: 'Website' },
    { name: 'address', label: 'Address' },
    { name: 'note', label: 'Note' },
  ],
  email: [
    { name: 'to', label: 'To', placeholder: 'name@example.com' },
    { name: 'subject', label: 'Subject' },
    { name: 'body', label: 'Body', kind: 'multiline' },
  ],
  phone: [{ name: 'number', label: 'Phone number', placeholder: '+1 555 0100' }],
  sms: [
    { name: 'number', label: 'Phone number', placeholder: '+1 555 0100' },
    { name: 'message', label: 'Message', kind: 'multiline' },
  ],
  location: [
    { name: 'latitude', label: 'Latitude', placeholder: '52.5200' },
    { name: 'longitude', label: 'Longitude', placeholder: '13.4050' },
  ],
  event: [
    { name: 'title', label: 'Title' },
    { name: 'start', label: 'Start', kind: 'datetime' },
    { name: 'end', label: 'End', kind: 'datetime' },
    { name: 'all-day', label: 'All-day event', kind: 'switch' },
    { name: 'location', label: 'Location' },
    { name: 'description', label: 'Description', kind: 'multiline' },
  ],
};

/** Switching all-day on cuts start and end to dates; off adds 09:00 and 10:00 to bare dates. */
export function switchAllDay(fields: Record<string, string | boolean>, allDay: boolean): Record<string, string | boolean> {
  const cut = (value: unknown) => (typeof value === 'string' ? value.slice(0, 10) : '');
  const timed = (value: unknown, time: string) => (typeof value === 'string' && value !== '' && !value.includes('T') ? `${value}T${time}` : (value as string) ?? '');
  return allDay
    ? { ...fields, 'all-day': true, start: cut(fields.start), end: cut(fields.end) }
    : { ...fields, 'all-day': false, start: timed(fields.start, '09:00'), end: timed(fields.end, '10:00') };
}
