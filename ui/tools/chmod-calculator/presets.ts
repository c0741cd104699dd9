// The modes most files and directories want, as the Presets group offers them.
export interface Preset {
  mode: number;
  octal: string;
  label: string;
}

export const PRESETS: readonly Preset[] = [
  { mode: 0o644, octal: '644', label: 'Normal file' },
  { mode: 0o755, octal: '755', label: 'Program or directory' },
  { mode: 0o600, octal: '600', label: 'Private file' },
  { mode: 0o700, octal: '700', label: 'Private directory' },
  { mode: 0o775, octal: '775', label: 'Group directory' },
  { mode: 0o1777, octal: '1777', label: 'Shared temp directory' },
  { mode: 0o400, octal: '400', label: 'Read-only key' },
];
