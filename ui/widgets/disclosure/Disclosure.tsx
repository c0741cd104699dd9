// A block that opens and closes under its title: a button with aria-expanded and
// the body rendered only while open. Not a details element: a closed one
// anywhere in the page makes the engine's selection work grow with the length of
// every text area (select-all in 3,000 lines: about 2 s against 50 ms without it).
import { useId, useState, type ReactNode } from 'react';
import { ChevronRight } from 'lucide-react';
import './disclosure.css';

export interface DisclosureProps {
  /** The title's content, shown on the button that opens and closes the block. */
  title: ReactNode;
  children: ReactNode;
  className?: string;
  titleClassName?: string;
  /** Size of the chevron before the title; 0 leaves it out. */
  chevronSize?: number;
  /** Controlled use: the open state and its change. */
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
}

export function Disclosure({
  title,
  children,
  className,
  titleClassName,
  chevronSize = 14,
  open: controlled,
  onOpenChange,
}: DisclosureProps) {
  const [own, setOwn] = useState(false);
  const open = controlled ?? own;
  const bodyId = useId();
  const toggle = () => {
    setOwn(!open);
    onOpenChange?.(!open);
  };
  return (
    <div className={className ? `disclosure ${className}` : 'disclosure'} data-open={open || undefined}>
      <button
        type="button"
        className={titleClassName ? `disclosure-title ${titleClassName}` : 'disclosure-title'}
        aria-expanded={open}
        aria-controls={open ? bodyId : undefined}
        onClick={toggle}
      >
        {chevronSize > 0 && <ChevronRight className="disclosure-chevron" size={chevronSize} aria-hidden="true" />}
        {title}
      </button>
      {open && <div id={bodyId}>{children}</div>}
    </div>
  );
}
