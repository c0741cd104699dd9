// chmod Calculator's typed calls into the core (core/tools/chmod-calculator/bindings.cpp).
// Every call is small, so all of them run on the page.
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type Failed = { ok: false; message: string };

export interface FreeReading {
  ok: true;
  mode: number;
  /** The mode an expression was applied to; null for other input. */
  base: number | null;
  /** The ls -l type letter, when one was given. */
  type: string | null;
  path: string | null;
  /** Whether the input was a chmod command line (which also sets the recursion). */
  command: boolean;
  recursive: boolean;
  /** "Read as 750.", unless the input was a plain octal number. */
  note: string | null;
}

export interface SymbolicReading {
  ok: true;
  mode: number;
  type: string | null;
}

export interface Description {
  octal: string;
  symbolic: string;
  ls: string;
  expression: string;
  classLines: string[];
  notes: string[];
  octalCommand: string;
  symbolicCommand: string;
  umaskFiles: string | null;
  umaskDirectories: string | null;
  umaskError: string | null;
  /** The expression field's mode, while it holds a valid expression. */
  applied: number | null;
  preview: string | null;
  previewError: string | null;
}

export interface FreeRequest {
  text: string;
  current: number;
  directory: boolean;
}

export interface DescribeRequest {
  mode: number;
  directory: boolean;
  path: string;
  recursive: boolean;
  expression: string;
  umask: string;
}

export const chmodCalculatorCore = defineFacade(
  'chmod Calculator',
  ['chmodReadFree', 'chmodReadSymbolic', 'chmodDescribe'],
  (core) => ({
    readFree({ text, current, directory }: FreeRequest): FreeReading | Failed {
      const result = core.callText('chmodReadFree', text, current, directory ? 1 : 0);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      const read = JSON.parse(result.value) as Omit<FreeReading, 'ok' | 'command' | 'recursive'> & {
        command: number;
        recursive: number;
      };
      return { ...read, ok: true, command: read.command === 1, recursive: read.recursive === 1 };
    },
    readSymbolic(text: string): SymbolicReading | Failed {
      const result = core.callText('chmodReadSymbolic', text);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, ...(JSON.parse(result.value) as Omit<SymbolicReading, 'ok'>) };
    },
    describe(request: DescribeRequest): Description {
      const result = core.callText(
        'chmodDescribe',
        request.mode,
        request.directory ? 1 : 0,
        request.path,
        request.recursive ? 1 : 0,
        request.expression,
        request.umask,
      );
      if (!result.ok) throw new Error(inputError(result.error).message);
      return JSON.parse(result.value) as Description;
    },
  }),
);

export const FREE_TASK: CoreTask<FreeRequest, FreeReading | Failed> = {
  page: (core, request) => chmodCalculatorCore(core).readFree(request),
};

export const SYMBOLIC_TASK: CoreTask<string, SymbolicReading | Failed> = {
  page: (core, text) => chmodCalculatorCore(core).readSymbolic(text),
};

export const DESCRIBE_TASK: CoreTask<DescribeRequest, Description> = {
  page: (core, request) => chmodCalculatorCore(core).describe(request),
};
