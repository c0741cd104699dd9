// Draw mode's state: the flowchart the text holds (or the last one that read),
// the node positions kept in memory, and edits that rewrite the text.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { useCoreAction } from '../../../lib/core/useCoreAction';
import { mermaidRendererCore, type Flowchart, type FlowchartReading } from '../mermaidRendererCore';
import { keepPositions, type Point } from './geometry';

export const EDIT_REFUSED = 'Correct the text before you edit on the canvas.';

export interface FlowchartEditor {
  /** The flowchart shown: the text's, or the last readable one while the text does not read. */
  chart: Flowchart | null;
  stale: boolean;
  notFlowchart: boolean;
  readError: string | null;
  editError: string | null;
  positions: Map<string, Point>;
  /** Bumped when the canvas must be built anew (templates, clearing, starting a flowchart). */
  generation: number;
  restart(): void;
  /** Applies an edit; `placed` fixes positions of nodes the edit adds. */
  edit(change: (chart: Flowchart) => Flowchart, placed?: ReadonlyMap<string, Point>): void;
  move(id: string, point: Point): void;
  /** Replaces every position (the auto-layout). */
  arrange(positions: Map<string, Point>): void;
}

export function useFlowchartEditor(reading: FlowchartReading | null | undefined, setText: (text: string) => void): FlowchartEditor {
  const [last, setLast] = useState<Flowchart | null>(null);
  const [known, setKnown] = useState<Map<string, Point>>(() => new Map());
  const [generation, setGeneration] = useState(0);
  const [editError, setEditError] = useState<string | null>(null);
  const current = reading?.ok ? reading.chart : null;

  useEffect(() => {
    if (current) {
      setLast(current);
      setEditError(null);
    }
  }, [current]);

  const chart = current ?? last;
  const positions = useMemo(() => (chart ? keepPositions(chart, known) : new Map<string, Point>()), [chart, known]);
  // What was placed for the chart shown is remembered, so later changes keep it.
  useEffect(() => {
    if (positions.size > 0 && [...positions.keys()].some((id) => !known.has(id))) setKnown(positions);
  }, [positions, known]);

  const restart = useCallback(() => {
    setKnown(new Map());
    setLast(null);
    setEditError(null);
    setGeneration((value) => value + 1);
  }, []);

  const { run: writeChart } = useCoreAction((core, chart: Flowchart) => mermaidRendererCore(core).writeFlowchart(chart), {
    failureLog: 'Failed to write the flowchart:',
  });
  const edit = useCallback(
    (change: (chart: Flowchart) => Flowchart, placed?: ReadonlyMap<string, Point>) => {
      const base = current;
      if (!base) {
        setEditError(EDIT_REFUSED);
        return;
      }
      const next = change(base);
      if (placed) setKnown((previous) => new Map([...previous, ...placed]));
      void writeChart(next).then((written) => written.ok && setText(written.value));
    },
    [current, setText, writeChart],
  );

  const move = useCallback((id: string, point: Point) => {
    setKnown((previous) => new Map(previous).set(id, point));
  }, []);

  const arrange = useCallback((next: Map<string, Point>) => setKnown(next), []);

  const failed = reading && !reading.ok ? reading : null;
  return {
    chart: failed?.notFlowchart ? null : chart,
    stale: !current && last !== null,
    notFlowchart: failed?.notFlowchart ?? false,
    readError: failed && !failed.notFlowchart ? failed.error : null,
    editError,
    positions,
    generation,
    restart,
    edit,
    move,
    arrange,
  };
}
