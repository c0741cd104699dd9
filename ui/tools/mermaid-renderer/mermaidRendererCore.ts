// Draw mode's typed calls into the core (core/tools/mermaid-renderer/bindings.cpp):
// the flowchart reader and writer, the flowchart crossing as JSON.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type ShapeId =
  | 'stadium'
  | 'subroutine'
  | 'cylinder'
  | 'circle'
  | 'hexagon'
  | 'parallelogram'
  | 'parallelogram-alt'
  | 'trapezoid'
  | 'trapezoid-alt'
  | 'asymmetric'
  | 'rect'
  | 'round'
  | 'diamond';

export type LineStyle = 'solid' | 'dotted' | 'thick';
export type Head = 'arrow' | 'circle' | 'cross' | 'none';
export type Direction = 'TB' | 'TD' | 'BT' | 'LR' | 'RL';

export interface FlowNode {
  id: string;
  label: string;
  shape: ShapeId;
  className: string;
}

export interface FlowEdge {
  from: string;
  to: string;
  label: string;
  line: LineStyle;
  head: Head;
  both: boolean;
  length: number;
}

export interface Flowchart {
  keyword: 'flowchart' | 'graph';
  direction: Direction;
  nodes: FlowNode[];
  edges: FlowEdge[];
  preamble: string[];
  extra: string[];
}

export const NOT_FLOWCHART = 'Draw mode edits flowcharts. The text must start with flowchart or graph.';

export type FlowchartReading =
  | { ok: true; chart: Flowchart }
  | { ok: false; error: string; line?: number; notFlowchart: boolean };

type WireEdge = Omit<FlowEdge, 'both'> & { both: number };

export const mermaidRendererCore = defineFacade(
  'Mermaid Renderer',
  ['mermaidRendererReadFlowchart', 'mermaidRendererWriteFlowchart'],
  (core) => ({
    readFlowchart(text: string): FlowchartReading {
      const result = core.callText('mermaidRendererReadFlowchart', text);
      if (!result.ok) {
        const { message, line } = inputError(result.error);
        return { ok: false, error: message, line, notFlowchart: message === NOT_FLOWCHART };
      }
      const wire = JSON.parse(result.value) as Omit<Flowchart, 'edges'> & { edges: WireEdge[] };
      return { ok: true, chart: { ...wire, edges: wire.edges.map((edge) => ({ ...edge, both: edge.both !== 0 })) } };
    },
    writeFlowchart(chart: Flowchart): string {
      const wire = { ...chart, edges: chart.edges.map((edge) => ({ ...edge, both: edge.both ? 1 : 0 })) };
      const result = core.callText('mermaidRendererWriteFlowchart', utf8(JSON.stringify(wire)));
      if (!result.ok) throw new Error(inputError(result.error).message);
      return result.value;
    },
  }),
);

/** Draw mode reads the text on every change; flowcharts are small, so on the page. */
export const READ_FLOWCHART_TASK: CoreTask<string, FlowchartReading> = {
  page: (core, text) => mermaidRendererCore(core).readFlowchart(text),
};
