import { useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import type { Tool } from '../catalog/catalog';
import { otherTabIds, tabIdsRightOf } from '../navigation/navigationState';

const WINDOW_MARGIN = 4;

export interface TabContextMenuProps {
  tool: Tool;
  tabs: readonly Tool[];
  x: number;
  y: number;
  onDismiss: () => void;
  onCloseTabs: (ids: ReadonlySet<string>, preferredId: string | null) => void;
}

interface MenuItem {
  label: string;
  disabled: boolean;
  run: () => void;
}

/**
 * The tab's context menu. Written by hand rather than on a menu library because it has to open
 * at a given point for the context-menu key, close on Tab, window blur and resize, and keep
 * disabled items out of the keyboard order.
 */
export function TabContextMenu({ tool, tabs, x, y, onDismiss, onCloseTabs }: TabContextMenuProps) {
  const menuRef = useRef<HTMLDivElement>(null);
  const returnFocus = useRef<Element | null>(null);
  const [position, setPosition] = useState<{ left: number; top: number } | null>(null);
  const index = tabs.findIndex((tab) => tab.id === tool.id);

  const items: MenuItem[] = [
    { label: 'Close', disabled: false, run: () => onCloseTabs(new Set([tool.id]), null) },
    { label: 'Close other tabs', disabled: tabs.length <= 1, run: () => onCloseTabs(otherTabIds(tabs, tool.id), tool.id) },
    {
      label: 'Close tabs to the right',
      disabled: index === tabs.length - 1,
      run: () => onCloseTabs(tabIdsRightOf(tabs, tool.id), tool.id),
    },
    { label: 'Close all tabs', disabled: false, run: () => onCloseTabs(new Set(tabs.map((tab) => tab.id)), null) },
  ];

  const enabledButtons = () =>
    Array.from(menuRef.current?.querySelectorAll<HTMLButtonElement>('[role="menuitem"]:not([aria-disabled="true"])') ?? []);

  const dismiss = (restoreFocus: boolean) => {
    const target = returnFocus.current;
    onDismiss();
    if (restoreFocus && target instanceof HTMLElement && target.isConnected) target.focus();
  };
  const dismissRef = useRef(dismiss);
  dismissRef.current = dismiss;

  useLayoutEffect(() => {
    returnFocus.current ??= document.activeElement;
    const menu = menuRef.current;
    if (!menu) return;
    const { width, height } = menu.getBoundingClientRect();
    const clamp = (value: number, size: number, room: number) =>
      Math.max(WINDOW_MARGIN, Math.min(value, room - size - WINDOW_MARGIN));
    setPosition({ left: clamp(x, width, window.innerWidth), top: clamp(y, height, window.innerHeight) });
  }, [x, y]);

  useEffect(() => {
    if (position) enabledButtons()[0]?.focus();
    // Only when the menu is placed, not on every render.
  }, [position]);

  useEffect(() => {
    const onPointerDown = (event: PointerEvent) => {
      if (!menuRef.current?.contains(event.target as Node)) dismissRef.current(false);
    };
    const onWindowChange = () => dismissRef.current(false);
    document.addEventListener('pointerdown', onPointerDown, true);
    window.addEventListener('blur', onWindowChange);
    window.addEventListener('resize', onWindowChange);
    return () => {
      document.removeEventListener('pointerdown', onPointerDown, true);
      window.removeEventListener('blur', onWindowChange);
      window.removeEventListener('resize', onWindowChange);
    };
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      event.stopPropagation();
      dismiss(true);
      return;
    }
    const buttons = enabledButtons();
    if (buttons.length === 0) return;
    const current = buttons.indexOf(document.activeElement as HTMLButtonElement);
    const last = buttons.length - 1;
    const next: Record<string, number> = {
      ArrowDown: current < 0 || current === last ? 0 : current + 1,
      ArrowUp: current <= 0 ? last : current - 1,
      Home: 0,
      End: last,
    };
    if (event.key in next) {
      event.preventDefault();
      event.stopPropagation();
      buttons[next[event.key]].focus();
    }
  };

  return createPortal(
    <div
      ref={menuRef}
      role="menu"
      aria-label={`${tool.name} tab`}
      className="tab-menu"
      style={position ? { left: position.left, top: position.top } : { left: x, top: y, visibility: 'hidden' }}
      onKeyDown={onKeyDown}
      onContextMenu={(event) => event.preventDefault()}
    >
      {items.map((item) => (
        <button
          key={item.label}
          type="button"
          role="menuitem"
          tabIndex={-1}
          className="tab-menu-item"
          aria-disabled={item.disabled || undefined}
          onClick={() => {
            if (item.disabled) return;
            dismiss(true);
            item.run();
          }}
        >
          {item.label}
        </button>
      ))}
    </div>,
    document.body,
  );
}
