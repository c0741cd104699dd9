import { X } from 'lucide-react';
import { ToolbarTextButton } from './ToolbarTextButton';

/** A pane's "Clear" action, there only while the pane holds something to clear. */
export function ClearButton({ shown, onClear }: { shown: boolean; onClear: () => void }) {
  if (!shown) return null;
  return (
    <ToolbarTextButton icon={X} onClick={onClear}>
      Clear
    </ToolbarTextButton>
  );
}
