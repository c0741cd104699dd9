// Starting points for common formats; each matches whole lines.

export interface Preset {
  name: string;
  pattern: string;
  sample: string;
}

export const PRESET_FLAGS = 'gm';

export const PRESETS: readonly Preset[] = [
  {
    name: 'Email',
    pattern: '^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$',
    sample: 'ada@example.com\nnot-an-email\ngrace.hopper@navy.example.org',
  },
  {
    name: 'URL',
    pattern: '^https?:\\/\\/[\\w\\-]+(\\.[\\w\\-]+)+[/#?]?.*$',
    sample: 'https://example.com/docs/start?lang=en\nftp://files.example.com\nhttp://localhost:8080',
  },
  { name: 'IPv4', pattern: '^((25[0-5]|(2[0-4]|1\\d|[1-9]|)\\d)\\.?\\b){4}$', sample: '192.168.0.1\n256.1.1.1\n10.0.0.255' },
  { name: 'Hex color', pattern: '^#?([a-fA-F0-9]{6}|[a-fA-F0-9]{3})$', sample: '#1e90ff\n#abc\n#12345g' },
  {
    name: 'Date (YYYY-MM-DD)',
    pattern: '^(?<year>\\d{4})-(?<month>0[1-9]|1[0-2])-(?<day>0[1-9]|[12]\\d|3[01])$',
    sample: '2024-05-17\n2024-13-01\n1999-12-31',
  },
  { name: 'Username', pattern: '^[a-zA-Z0-9_]{3,16}$', sample: 'dev_user\nab\nthis_name_is_far_too_long' },
  {
    name: 'Strong password',
    pattern: '^(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[@$!%*?&])[A-Za-z\\d@$!%*?&]{8,}$',
    sample: 'Tr1cky&Safe\npassword\nAb1!',
  },
  {
    name: 'Credit card',
    pattern: '^\\d{4}[- ]?\\d{4}[- ]?\\d{4}[- ]?\\d{4}$',
    sample: '4111 1111 1111 1111\n4111-1111-1111-1111\n1234',
  },
  { name: 'Phone (US)', pattern: '^\\+1\\s?\\(\\d{3}\\)\\s?\\d{3}[- ]?\\d{4}$', sample: '+1 (555) 123-4567\n555-1234' },
  { name: 'Time (24h)', pattern: '^([01]?\\d|2[0-3]):[0-5]\\d$', sample: '09:30\n23:59\n24:00' },
];
