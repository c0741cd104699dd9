import type { ReactNode } from 'react';
import type { Tool } from '../catalog/catalog';
import { ToolView } from '../catalog/ToolView';
import { panelElementId, tabNameElementId } from './TabStrip';

/**
 * The home page while no tool is active, and one panel per open tab. Inactive panels stay
 * mounted but hidden, so each view keeps its state until its tab closes.
 */
export function ContentArea({ tabs, activeId, home }: { tabs: readonly Tool[]; activeId: string | null; home: ReactNode }) {
  return (
    <main className="content">
      {activeId === null && home}
      {tabs.map((tool) => (
        <section
          key={tool.id}
          role="tabpanel"
          id={panelElementId(tool.id)}
          aria-labelledby={tabNameElementId(tool.id)}
          className={`panel panel-${tool.frame}`}
          hidden={tool.id !== activeId}
        >
          {tool.frame === 'form' ? (
            <div className="panel-form-column">
              <ToolView tool={tool} />
            </div>
          ) : (
            <ToolView tool={tool} />
          )}
        </section>
      ))}
    </main>
  );
}
