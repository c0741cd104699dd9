// Color Palette's typed calls into the core (core/tools/color-palette/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export interface ColorInfo {
  hex: string;
  hexa: string;
  rgb: [number, number, number];
  alpha: string;
  hsl: [string, string, string];
  rows: [string, string][];
}

export interface VisionRow {
  name: string;
  hex: string;
  ratio: string;
  passes: number;
}

export interface ColorReport {
  color: ColorInfo;
  palette: ColorInfo[];
  surface: string;
  visions: VisionRow[];
}

export interface ContrastReport {
  ratio: string;
  foreground: string;
  background: string;
  translucent: number;
  passes: number[];
  suggestion: string;
  fix: { side: 'foreground' | 'background'; hexa: string } | null;
}

export interface CompareReport {
  invalid: string[];
  ignored: number;
  inputs: string[];
  visions: { name: string; hexes: string[] }[];
  lookAlikes: string[];
}

export interface StopText {
  color: string;
  position: string;
}

export type Outcome<T> = { ok: true; value: T } | { ok: false; message: string };

const stopsText = (stops: readonly StopText[]) => stops.map((stop) => `${stop.color}\0${stop.position}`).join('\0');

export const colorPaletteCore = defineFacade(
  'Color Palette',
  ['colorPaletteReport', 'colorPaletteContrast', 'colorPaletteCompare', 'colorPaletteGradient', 'colorPaletteColorAt', 'colorPaletteSimulate'],
  (core) => {
    const json = <T>(name: string, ...args: Parameters<typeof core.callText>[1][]): Outcome<T> => {
      const result = core.callText(name, ...args);
      return result.ok ? { ok: true, value: JSON.parse(result.value) as T } : { ok: false, message: inputError(result.error).message };
    };
    return {
      report: (text: string, paletteType: string, severity: number) =>
        json<ColorReport>('colorPaletteReport', utf8(text), utf8(paletteType), severity),
      contrast: (fg: string, bg: string, target: string) =>
        json<ContrastReport>('colorPaletteContrast', utf8(fg), utf8(bg), utf8(target)),
      compare: (list: string, severity: number) => json<CompareReport>('colorPaletteCompare', utf8(list), severity),
      gradient(radial: boolean, angle: number, stops: readonly StopText[]): Outcome<string> {
        const result = core.callText('colorPaletteGradient', radial ? 1 : 0, angle, utf8(stopsText(stops)));
        return result.ok ? { ok: true, value: result.value } : { ok: false, message: inputError(result.error).message };
      },
      /** One slice of RGBA pixels simulated by the core's table-driven loop. */
      simulatePixels(rgba: Uint8Array, type: string, severity: number): Uint8Array | null {
        const result = core.call('colorPaletteSimulate', rgba, utf8(type), severity);
        return result.ok && result.value instanceof Uint8Array ? result.value : null;
      },
      colorAt(stops: readonly StopText[], position: number): string {
        const result = core.callText('colorPaletteColorAt', utf8(stopsText(stops)), position);
        return result.ok ? result.value : '#808080';
      },
    };
  },
);

export interface ReportInput {
  text: string;
  paletteType: string;
  severity: number;
}
export const REPORT_TASK: CoreTask<ReportInput, Outcome<ColorReport>> = {
  page: (core, input) => colorPaletteCore(core).report(input.text, input.paletteType, input.severity),
};

export interface ContrastInput {
  fg: string;
  bg: string;
  target: string;
}
export const CONTRAST_TASK: CoreTask<ContrastInput, Outcome<ContrastReport>> = {
  page: (core, input) => colorPaletteCore(core).contrast(input.fg, input.bg, input.target),
};

export interface CompareInput {
  list: string;
  severity: number;
}
export const COMPARE_TASK: CoreTask<CompareInput, Outcome<CompareReport>> = {
  page: (core, input) => colorPaletteCore(core).compare(input.list, input.severity),
};

export interface GradientInput {
  radial: boolean;
  angle: number;
  stops: StopText[];
}
export const GRADIENT_TASK: CoreTask<GradientInput, Outcome<string>> = {
  page: (core, input) => colorPaletteCore(core).gradient(input.radial, input.angle, input.stops),
};
