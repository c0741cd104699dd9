import { X } from 'lucide-react';
import { useLayoutEffect, useRef, useState, type KeyboardEvent, type MouseEvent } from 'react';
import type { Tool } from '../catalog/catalog';
import { Tip } from './Tip';

export interface TabStripProps {
  tabs: readonly Tool[];
  activeId: string | null;
  onOpenTool: (tool: Tool) => void;
  onCloseTab: (id: string) => void;
  onOpenMenu: (toolId: string, x: number, y: number) => void;
}

export const tabElementId = (id: string) => `tab-${id}`;
export const panelElementId = (id: string) => `panel-${id}`;
/** The tab's title alone: the tab and its panel are named by it, not by the close button too. */
export const tabNameElementId = (id: string) => `tab-name-${id}`;

export function focusTab(id: string): void {
  document.getElementById(tabElementId(id))?.focus();
}

function scrollTabIntoView(id: string): void {
  document.getElementById(tabElementId(id))?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
}

/** The tab list of the title bar: one tab per open tool, scrolling sideways when crowded. */
export function TabStrip({ tabs, activeId, onOpenTool, onCloseTab, onOpenMenu }: TabStripProps) {
  const stripRef = useRef<HTMLDivElement>(null);
  const [overflowing, setOverflowing] = useState(false);
  // A keyboard-opened menu must not be replaced by the contextmenu event the same key raises.
  const keyboardMenuAt = useRef(0);

  const activeRef = useRef(activeId);
  useLayoutEffect(() => {
    activeRef.current = activeId;
  });

  useLayoutEffect(() => {
    const strip = stripRef.current;
    if (!strip) return;
    const measure = () => {
      const crowded = strip.scrollWidth - strip.clientWidth > 1;
      setOverflowing(crowded);
      // A narrower window must not leave the active tab out of sight.
      if (crowded && activeRef.current) scrollTabIntoView(activeRef.current);
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(strip);
    return () => observer.disconnect();
  }, [tabs.length]);

  useLayoutEffect(() => {
    if (activeId) scrollTabIntoView(activeId);
  }, [activeId]);

  const moveTo = (tool: Tool) => {
    onOpenTool(tool);
    focusTab(tool.id);
  };

  const openMenuBelow = (element: HTMLElement, id: string) => {
    const rect = element.getBoundingClientRect();
    keyboardMenuAt.current = performance.now();
    onOpenMenu(id, rect.left, rect.bottom);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>, index: number) => {
    if (event.target !== event.currentTarget) return;
    const tool = tabs[index];
    const last = tabs.length - 1;
    const moves: Record<string, number> = {
      ArrowRight: index === last ? 0 : index + 1,
      ArrowLeft: index === 0 ? last : index - 1,
      Home: 0,
      End: last,
    };
    if (event.key in moves && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      moveTo(tabs[moves[event.key]]);
    } else if (event.key === 'Delete') {
      event.preventDefault();
      onCloseTab(tool.id);
    } else if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      event.preventDefault();
      openMenuBelow(event.currentTarget, tool.id);
    }
  };

  const onContextMenu = (event: MouseEvent<HTMLDivElement>, id: string) => {
    event.preventDefault();
    if (performance.now() - keyboardMenuAt.current < 500) return;
    // A context-menu key press that arrived here anyway carries no pointer position.
    const native = event.nativeEvent as Partial<PointerEvent>;
    if (native.pointerType === '' && event.detail === 0) {
      openMenuBelow(event.currentTarget, id);
      return;
    }
    onOpenMenu(id, event.clientX, event.clientY);
  };

  return (
    <div className="tab-strip" ref={stripRef} data-overflowing={overflowing || undefined}>
      {tabs.length === 0 && <span className="tab-strip-empty">Workspace</span>}
      <div role="tablist" aria-label="Open tools" className="tab-list">
        {tabs.map((tool, index) => {
          const active = tool.id === activeId;
          const Icon = tool.icon;
          return (
            <div
              key={tool.id}
              role="tab"
              id={tabElementId(tool.id)}
              aria-controls={panelElementId(tool.id)}
              aria-labelledby={tabNameElementId(tool.id)}
              aria-selected={active}
              tabIndex={active ? 0 : -1}
              className="tab"
              data-active={active || undefined}
              onClick={() => onOpenTool(tool)}
              onMouseDown={(event) => {
                if (event.button === 1) event.preventDefault();
              }}
              onAuxClick={(event) => {
                if (event.button !== 1) return;
                event.preventDefault();
                onCloseTab(tool.id);
              }}
              onKeyDown={(event) => onKeyDown(event, index)}
              onContextMenu={(event) => onContextMenu(event, tool.id)}
            >
              <Icon size={16} aria-hidden="true" className="tab-icon" />
              <span className="tab-name" id={tabNameElementId(tool.id)}>
                {tool.name}
              </span>
              <Tip text="Close tab">
                <button
                  type="button"
                  className="tab-close"
                  tabIndex={-1}
                  aria-label={`Close ${tool.name}`}
                  onClick={(event) => {
                    event.stopPropagation();
                    onCloseTab(tool.id);
                  }}
                >
                  <X size={12} aria-hidden="true" />
                </button>
              </Tip>
            </div>
          );
        })}
      </div>
    </div>
  );
}
