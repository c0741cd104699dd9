import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

/** A form button with a small icon before its label. */
export function IconButton({
  icon: Icon,
  primary = false,
  children,
  ...rest
}: {
  icon: LucideIcon;
  primary?: boolean;
  children: ReactNode;
  disabled?: boolean;
  onClick: () => void;
  'aria-pressed'?: boolean;
}) {
  return (
    <button type="button" className={primary ? 'form-button form-button--primary' : 'form-button'} {...rest}>
      <Icon size={14} aria-hidden="true" />
      {children}
    </button>
  );
}
