import type * as TooltipPrimitives from '@radix-ui/react-tooltip';
import {
  cloneElement,
  createContext,
  useContext,
  useEffect,
  useLayoutEffect,
  useRef,
  useSyncExternalStore,
  type PointerEvent,
  type ReactElement,
  type ReactNode,
} from 'react';
import { loadOnce } from '../../lib/async/loadOnce';

type Tooltips = typeof TooltipPrimitives;
type Side = TooltipPrimitives.TooltipContentProps['side'];

// Tooltips are not needed for the first paint: their code (a positioning library
// comes with it) is fetched right after it, and until it arrives the controls show
// without them. Arriving rebuilds each control once, so
// the focus is put back where it was.
let tooltips: Tooltips | null = null;
const listeners = new Set<() => void>();
let focusPath: number[] | null = null;

function pathOf(node: Node | null): number[] | null {
  const path: number[] = [];
  for (let at = node; at && at !== document.body; at = at.parentNode) {
    if (!at.parentNode) return null;
    path.unshift(Array.prototype.indexOf.call(at.parentNode.childNodes, at));
  }
  return node && node !== document.body ? path : null;
}

function nodeAt(path: number[]): Node | null {
  let at: Node | null = document.body;
  for (const index of path) at = at?.childNodes[index] ?? null;
  return at;
}

const loadTooltips = loadOnce(() => import('@radix-ui/react-tooltip'));

/** Fetches the tooltips' code once; settles when it has arrived (or failed to: the next call fetches again). */
export function tooltipsReady(): Promise<void> {
  return loadTooltips().then(
    (module) => {
      if (tooltips) return;
      focusPath = pathOf(document.activeElement);
      tooltips = module;
      listeners.forEach((listener) => listener());
    },
    (error: unknown) => console.error('Failed to load tooltips:', error),
  );
}

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function useTooltips(): Tooltips | null {
  return useSyncExternalStore(subscribe, () => tooltips, () => null);
}

// Each tooltip has its own provider (one around the whole frame would rebuild the
// frame when the code arrives), so the shared provider's rule is kept here: right
// after a tooltip closes, the next one opens without the resting delay.
const SKIP_DELAY_MS = 300;
let recentlyClosed = false;
let reopenTimer: ReturnType<typeof setTimeout> | undefined;
const closeListeners = new Set<() => void>();

function noteClosed() {
  recentlyClosed = true;
  closeListeners.forEach((listener) => listener());
  clearTimeout(reopenTimer);
  reopenTimer = setTimeout(() => {
    recentlyClosed = false;
    closeListeners.forEach((listener) => listener());
  }, SKIP_DELAY_MS);
}

function useRecentlyClosed(): boolean {
  return useSyncExternalStore(
    (listener) => {
      closeListeners.add(listener);
      return () => closeListeners.delete(listener);
    },
    () => recentlyClosed,
    () => false,
  );
}

const DelayContext = createContext(700);

/** A short tooltip over one control; the control keeps its own accessible name. */
export function Tip({ text, children, side = 'bottom' }: { text: string; children: ReactElement; side?: Side }) {
  const Tooltip = useTooltips();
  const restingDelay = useContext(DelayContext);
  const skipDelay = useRecentlyClosed();
  // A pointer that came before the code keeps its claim: that tooltip opens on arrival.
  const pointedAt = useRef(false);
  if (!Tooltip) {
    const props = children.props as { onPointerMove?: (event: PointerEvent) => void; onPointerLeave?: (event: PointerEvent) => void };
    return cloneElement(children as ReactElement<typeof props>, {
      onPointerMove: (event: PointerEvent) => {
        pointedAt.current = event.pointerType !== 'touch';
        props.onPointerMove?.(event);
      },
      onPointerLeave: (event: PointerEvent) => {
        pointedAt.current = false;
        props.onPointerLeave?.(event);
      },
    });
  }
  return (
    <Tooltip.Provider delayDuration={skipDelay ? 0 : restingDelay} skipDelayDuration={0}>
      <Tooltip.Root defaultOpen={pointedAt.current} onOpenChange={(open) => !open && noteClosed()}>
        <Tooltip.Trigger asChild>{children}</Tooltip.Trigger>
        <Tooltip.Portal>
          <Tooltip.Content className="tip" side={side} sideOffset={6} collisionPadding={4}>
            {text}
          </Tooltip.Content>
        </Tooltip.Portal>
      </Tooltip.Root>
    </Tooltip.Provider>
  );
}

/** Sets how long the pointer rests before a tooltip opens, for every `Tip` below it. */
export function TipProvider({ delayDuration, children }: { delayDuration: number; children: ReactNode }) {
  const loaded = useTooltips() !== null;
  // After the first frame, so that running the fetched code does not hold up the first paint.
  useEffect(() => {
    const frame = requestAnimationFrame(() => setTimeout(() => void tooltipsReady(), 0));
    return () => cancelAnimationFrame(frame);
  }, []);
  // The controls were rebuilt when the code arrived: the focus goes back to the same place.
  useLayoutEffect(() => {
    if (!loaded || !focusPath) return;
    const path = focusPath;
    focusPath = null;
    if (document.activeElement && document.activeElement !== document.body) return;
    const node = nodeAt(path);
    if (node instanceof HTMLElement) node.focus({ preventScroll: true });
  }, [loaded]);
  return <DelayContext.Provider value={delayDuration}>{children}</DelayContext.Provider>;
}
