// Unit Converter's typed calls into the core (core/tools/unit-converter/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export interface UnitInfo {
  key: string;
  name: string;
  symbol: string;
}

export interface CategoryInfo {
  key: string;
  name: string;
  /** The first is the category's base unit. */
  units: UnitInfo[];
}

export interface ConversionRequest {
  value: string;
  from: string;
  to: string;
}

export type Conversion = { ok: true; result: string; summary: string } | { ok: false; message: string };

export const unitConverterCore = defineFacade('Unit Converter', ['unitConverterTable', 'unitConverterConvert'], (core) => ({
  table(): CategoryInfo[] {
    const result = core.callText('unitConverterTable');
    return result.ok ? (JSON.parse(result.value) as CategoryInfo[]) : [];
  },
  convert({ value, from, to }: ConversionRequest): Conversion {
    const result = core.callText('unitConverterConvert', utf8(value), utf8(from), utf8(to));
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    return { ok: true, ...(JSON.parse(result.value) as { result: string; summary: string }) };
  },
}));

export const TABLE_INPUT = {};
export const TABLE_TASK: CoreTask<typeof TABLE_INPUT, CategoryInfo[]> = {
  page: (core) => unitConverterCore(core).table(),
};

/** One number at a time: always on the page. */
export const CONVERT_TASK: CoreTask<ConversionRequest, Conversion> = {
  page: (core, request) => unitConverterCore(core).convert(request),
};
