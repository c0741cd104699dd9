import type { LucideIcon } from 'lucide-react';
import type { ButtonHTMLAttributes, ReactNode } from 'react';
import './toolbarTextButton.css';

export interface ToolbarTextButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  icon?: LucideIcon;
  children?: ReactNode;
}

/** A small borderless button with an optional glyph and 12 px text. */
export function ToolbarTextButton({ icon: Icon, children, className, type = 'button', ...rest }: ToolbarTextButtonProps) {
  return (
    <button {...rest} type={type} className={className ? `toolbar-text-button ${className}` : 'toolbar-text-button'}>
      {Icon && <Icon size={14} aria-hidden="true" />}
      {children}
    </button>
  );
}
