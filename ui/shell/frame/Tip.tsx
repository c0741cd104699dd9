import * as Tooltip from '@radix-ui/react-tooltip';
import type { ReactElement } from 'react';

/** A short tooltip over one control; the control keeps its own accessible name. */
export function Tip({ text, children, side = 'bottom' }: { text: string; children: ReactElement; side?: Tooltip.TooltipContentProps['side'] }) {
  return (
    <Tooltip.Root>
      <Tooltip.Trigger asChild>{children}</Tooltip.Trigger>
      <Tooltip.Portal>
        <Tooltip.Content className="tip" side={side} sideOffset={6} collisionPadding={4}>
          {text}
        </Tooltip.Content>
      </Tooltip.Portal>
    </Tooltip.Root>
  );
}

export const TipProvider = Tooltip.Provider;
