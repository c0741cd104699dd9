// @vitest-environment jsdom
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import type { RenderedDiagram } from './renderDiagram';

// Renders that finish only when the test says so.
const renders = vi.hoisted(() => [] as { text: string; dark: boolean; settle: (outcome: RenderedDiagram | Error) => void }[]);
vi.mock('./renderDiagram', () => ({
  renderDiagram: (text: string, dark: boolean) =>
    new Promise((resolve, reject) =>
      renders.push({ text, dark, settle: (outcome) => (outcome instanceof Error ? reject(outcome) : resolve(outcome)) }),
    ),
}));
const { useDiagramRender } = await import('./useDiagramRender');

const diagram = (type: string): RenderedDiagram => ({ svg: '<svg/>', width: 1, height: 1, type });

afterEach(() => {
  cleanup();
  renders.length = 0;
});

it('never runs two renders at once, skips one superseded while it waited, and keeps the last diagram under an error', async () => {
  const { result, rerender } = renderHook(({ text, dark }) => useDiagramRender(text, dark), { initialProps: { text: 'graph A', dark: false } });
  await waitFor(() => expect(renders).toHaveLength(1));
  // Two theme changes while the first render runs: the first of them is superseded before its turn.
  rerender({ text: 'graph A', dark: true });
  await new Promise((wake) => setTimeout(wake, 20));
  rerender({ text: 'graph A', dark: false });
  await new Promise((wake) => setTimeout(wake, 20));
  expect(renders).toHaveLength(1);
  expect(result.current.rendering).toBe(true);

  await act(async () => renders[0].settle(diagram('first')));
  await waitFor(() => expect(renders).toHaveLength(2));
  expect(renders[1].dark).toBe(false);
  await act(async () => renders[1].settle(diagram('second')));
  expect(result.current).toEqual({ diagram: diagram('second'), error: null, rendering: false });

  rerender({ text: 'graph B', dark: false });
  await waitFor(() => expect(renders).toHaveLength(3));
  await act(async () => renders[2].settle(new Error('Parse error on line 1:\ngraph B')));
  expect(result.current).toEqual({ diagram: diagram('second'), error: 'Parse error on line 1:\ngraph B', rendering: false });

  // Emptied text clears the diagram and the error, without a render.
  rerender({ text: '  ', dark: false });
  await waitFor(() => expect(result.current).toEqual({ diagram: null, error: null, rendering: false }));
  expect(renders).toHaveLength(3);
});
