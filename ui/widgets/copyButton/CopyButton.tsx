import { Check, Copy } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { notifications } from '../notifications';
import '../conventions/toolbarTextButton.css';
import './copyButton.css';

export const COPIED_MS = 1500;
export const COPY_FAILED = 'Could not copy. Select the text and copy it manually.';

export interface CopyButtonProps {
  /** The text, or a function that makes it on click (for text too long to build on every change). */
  value: string | (() => string);
  label?: string;
  /** The button's accessible name; an icon-only button is named by its label otherwise. */
  accessibleName?: string;
  iconOnly?: boolean;
  className?: string;
}

async function writeClipboard(text: string): Promise<void> {
  if (!navigator.clipboard?.writeText) throw new Error('The clipboard is not available');
  await navigator.clipboard.writeText(text);
}

/** Copies its value as text and says "Copied" for a moment. */
export function CopyButton({ value, label = 'Copy', accessibleName, iconOnly = false, className }: CopyButtonProps) {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const copy = async () => {
    try {
      await writeClipboard(typeof value === 'function' ? value() : value);
    } catch (error) {
      console.error('Failed to copy to the clipboard:', error);
      notifications.error(COPY_FAILED);
      return;
    }
    clearTimeout(timer.current);
    setCopied(true);
    timer.current = setTimeout(() => setCopied(false), COPIED_MS);
  };

  const Icon = copied ? Check : Copy;
  const text = copied ? 'Copied' : label;
  return (
    <>
      <button
        type="button"
        className={['toolbar-text-button', 'copy-button', className].filter(Boolean).join(' ')}
        disabled={value === ''}
        aria-label={accessibleName ?? (iconOnly ? label : undefined)}
        title={iconOnly ? label : undefined}
        data-copied={copied || undefined}
        onClick={copy}
      >
        <Icon size={14} aria-hidden="true" />
        {!iconOnly && <span>{text}</span>}
      </button>
      <span className="visually-hidden" aria-live="polite">
        {copied ? 'Copied' : ''}
      </span>
    </>
  );
}
