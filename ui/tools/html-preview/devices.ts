export interface Device {
  id: string;
  label: string;
  group: 'Mobile' | 'Tablet' | 'Desktop';
  width: number;
  height: number;
}

export const DEVICES: readonly Device[] = [
  { group: 'Mobile', id: 'iphone-se', label: 'iPhone SE', width: 375, height: 667 },
  { group: 'Mobile', id: 'iphone-16', label: 'iPhone 16', width: 393, height: 852 },
  { group: 'Mobile', id: 'iphone-16-pro-max', label: 'iPhone 16 Pro Max', width: 440, height: 956 },
  { group: 'Mobile', id: 'pixel-9', label: 'Pixel 9', width: 412, height: 923 },
  { group: 'Mobile', id: 'galaxy-s24', label: 'Galaxy S24', width: 360, height: 780 },
  { group: 'Tablet', id: 'ipad-mini', label: 'iPad Mini', width: 768, height: 1024 },
  { group: 'Tablet', id: 'ipad-air', label: 'iPad Air', width: 820, height: 1180 },
  { group: 'Tablet', id: 'ipad-pro-13', label: 'iPad Pro 13', width: 1032, height: 1376 },
  { group: 'Desktop', id: 'laptop', label: 'Laptop', width: 1280, height: 800 },
  { group: 'Desktop', id: 'desktop', label: 'Desktop', width: 1440, height: 900 },
  { group: 'Desktop', id: 'full-hd', label: 'Full HD', width: 1920, height: 1080 },
];

/** A side in CSS pixels, or null for Auto (the side fills the pane). */
export type Side = number | null;

export interface PreviewSize {
  width: Side;
  height: Side;
}

export const RESPONSIVE = 'responsive';
export const CUSTOM = 'custom';

/** The select's value for a size: a device in either orientation, "responsive" or "custom". */
export function deviceFor({ width, height }: PreviewSize): string {
  if (width === null && height === null) return RESPONSIVE;
  const device = DEVICES.find(
    (d) => (d.width === width && d.height === height) || (d.width === height && d.height === width),
  );
  return device ? device.id : CUSTOM;
}
