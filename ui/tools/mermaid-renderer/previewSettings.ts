export type Mode = 'preview' | 'draw';
export type Zoom = 'fit' | '50' | '75' | '100' | '150' | '200';

export const ZOOMS: readonly { value: Zoom; label: string }[] = [
  { value: 'fit', label: 'Fit to pane' },
  { value: '50', label: '50%' },
  { value: '75', label: '75%' },
  { value: '100', label: '100%' },
  { value: '150', label: '150%' },
  { value: '200', label: '200%' },
];

export const backgroundOf = (dark: boolean) => (dark ? '#333333' : '#ffffff');
