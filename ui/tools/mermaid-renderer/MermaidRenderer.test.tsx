// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, expect, it, vi } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
let coreReady: Promise<Core>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => coreReady,
}));
// Mermaid measures text in a real layout engine; the browser tests render with it.
// Here a stand-in answers, so the view's handling of results and errors is what is tested.
vi.mock('../../lib/diagram/renderDiagram', () => ({
  renderDiagram: async (text: string) => {
    if (text.includes('broken')) throw new Error("Parse error on line 2:\nbroken\n^\nExpecting 'SEMI', got 'EOF'");
    return { svg: '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"/>', width: 10, height: 20, type: 'flowchart-v2' };
  },
}));
beforeAll(() => {
  coreReady = loadNodeCore();
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
});
const { MermaidRenderer } = await import('./MermaidRenderer');

afterEach(cleanup);

const editor = () => screen.getByRole('textbox', { name: 'Mermaid' }) as HTMLTextAreaElement;

it('renders the text and keeps the last diagram dimmed under a render error', async () => {
  render(<MermaidRenderer />);
  expect(await screen.findByRole('img', { name: 'Rendered flowchart-v2 diagram' })).toBeTruthy();
  expect(await screen.findByText('flowchart-v2 · 10 × 20 · Fit')).toBeTruthy();
  fireEvent.change(editor(), { target: { value: 'flowchart TD\nbroken' } });
  expect(await screen.findByText("Parse error on line 2: broken ^", { normalizer: (t) => t.replace(/\s+/g, ' ').trim() })).toBeTruthy();
  expect(screen.getByText('The preview shows the last diagram that rendered.')).toBeTruthy();
  expect(screen.getByRole('img', { name: 'Rendered flowchart-v2 diagram' }).parentElement?.className).toContain('mermaid-dimmed');
}, 20_000);

it('a template replaces the text and Undo template brings the replaced text back', () => {
  render(<MermaidRenderer />);
  const template = () => screen.getByRole('combobox', { name: 'Template' });
  // The initial text is a template: nothing to undo.
  fireEvent.change(template(), { target: { value: 'git' } });
  expect(screen.queryByRole('button', { name: 'Undo template' })).toBeNull();
  fireEvent.change(editor(), { target: { value: 'graph LR\n  Mine --> Yours' } });
  fireEvent.change(template(), { target: { value: 'pie' } });
  expect(editor().value).toContain('pie title Requests by status');
  fireEvent.click(screen.getByRole('button', { name: 'Undo template' }));
  expect(editor().value).toBe('graph LR\n  Mine --> Yours');
  expect(screen.queryByRole('button', { name: 'Undo template' })).toBeNull();
});

it('Draw mode counts the flowchart and offers to start one for other diagrams', async () => {
  render(<MermaidRenderer />);
  fireEvent.click(screen.getByRole('button', { name: 'Draw' }));
  expect(await screen.findByText('5 nodes · 6 links')).toBeTruthy();
  fireEvent.change(editor(), { target: { value: 'pie\n "a" : 1' } });
  fireEvent.click(await screen.findByRole('button', { name: 'Start a flowchart' }));
  expect(editor().value).toBe('flowchart TD\n    A[Start] --> B[End]');
  expect(await screen.findByText('2 nodes · 1 link')).toBeTruthy();
}, 20_000);

it('Draw mode names the line it cannot read and refuses canvas edits until it is corrected', async () => {
  render(<MermaidRenderer />);
  fireEvent.click(screen.getByRole('button', { name: 'Draw' }));
  await screen.findByText('5 nodes · 6 links');
  fireEvent.change(editor(), { target: { value: 'flowchart TD\n  A --> B\n  subgraph one' } });
  expect(await screen.findByText('Draw mode cannot edit subgraph lines yet. Use the text, or remove line 3.')).toBeTruthy();
  expect(screen.getByText('The canvas shows the last flowchart that Draw mode could read.')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Add node' }));
  expect(await screen.findByText('Correct the text before you edit on the canvas.')).toBeTruthy();
}, 20_000);
