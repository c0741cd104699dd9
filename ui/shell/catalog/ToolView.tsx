// A tool's panel content: its view, fetched on first use. Each mount creates a fresh view
// instance; the code itself is fetched once per run.
import { memo, useEffect, useState, type ComponentType } from 'react';
import type { Tool } from './catalog';
import { ViewCache } from './viewCache';
import { viewLoaders } from './viewTable';
import './toolView.css';

const views = new ViewCache(viewLoaders);

type ViewState =
  | { kind: 'missing' }
  | { kind: 'loading' }
  | { kind: 'failed' }
  | { kind: 'ready'; View: ComponentType };

function initialState(id: string): ViewState {
  if (!views.has(id)) return { kind: 'missing' };
  const View = views.get(id);
  return View ? { kind: 'ready', View } : { kind: 'loading' };
}

// Memoised: the shell re-renders on every key typed in its own fields (the sidebar's filter),
// and a tool holding megabytes must not redo its work for that.
export const ToolView = memo(function ToolView({ tool }: { tool: Tool }) {
  // Keyed by id so that a different tool never inherits another's state.
  return <LoadedToolView key={tool.id} tool={tool} />;
});

function LoadedToolView({ tool }: { tool: Tool }) {
  const [state, setState] = useState<ViewState>(() => initialState(tool.id));

  useEffect(() => {
    if (state.kind !== 'loading') return;
    let current = true;
    views.load(tool.id).then(
      (View) => {
        if (current) setState({ kind: 'ready', View });
      },
      (error: unknown) => {
        console.error(`Failed to load the ${tool.name} view:`, error);
        if (current) setState({ kind: 'failed' });
      },
    );
    return () => {
      current = false;
    };
  }, [state.kind, tool.id, tool.name]);

  switch (state.kind) {
    case 'ready':
      return <state.View />;
    case 'loading':
      return (
        <div className="tool-view-notice" role="status">
          {`Loading ${tool.name}…`}
        </div>
      );
    case 'missing':
      return (
        <div className="tool-view-notice">
          <tool.icon size={28} aria-hidden="true" className="tool-view-notice-icon" />
          <p>{`${tool.name} is not available yet.`}</p>
        </div>
      );
    case 'failed':
      return (
        <div className="tool-view-notice" role="alert">
          <p>{`${tool.name} could not be loaded.`}</p>
          <button type="button" className="tool-view-retry" onClick={() => setState({ kind: 'loading' })}>
            Try again
          </button>
        </div>
      );
  }
}
