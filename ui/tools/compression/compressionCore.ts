// Compression's typed calls into the core (core/tools/compression/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

/** The engine's stream format names; the core numbers them in this order. */
export type StreamFormat = 'gzip' | 'deflate' | 'deflate-raw';
export const STREAM_FORMATS: readonly StreamFormat[] = ['gzip', 'deflate', 'deflate-raw'];

/** How the compressed bytes came: the core's numbering. */
export const SOURCE_FILE = 3;

export interface CompressedInput {
  bytes: Uint8Array;
  source: number;
  format: StreamFormat;
  /** A format was picked rather than read from the header. */
  chosen: boolean;
}

export type ReadResult = { ok: true; input: CompressedInput } | { ok: false; message: string };

export interface Description {
  notice: string;
  saveName: string;
  status: string;
}

export const compressionCore = defineFacade(
  'Compression',
  [
    'compressionReadText',
    'compressionDetect',
    'compressionFailure',
    'compressionDescribe',
    'compressionHexDump',
    'compressionCompressStatus',
  ],
  (core) => ({
    /** Pasted Base64 or hex: the bytes and where they came from (the first byte of the answer). */
    readText(text: string): { ok: true; bytes: Uint8Array; source: number } | { ok: false; message: string } {
      const result = core.call('compressionReadText', text);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      const answer = result.value as Uint8Array;
      return { ok: true, source: answer[0], bytes: answer.slice(1) };
    },
    detect(bytes: Uint8Array): StreamFormat {
      return STREAM_FORMATS[core.callNumber('compressionDetect', bytes)] ?? 'deflate-raw';
    },
    failure(format: StreamFormat, chosen: boolean): string {
      const result = core.callText('compressionFailure', STREAM_FORMATS.indexOf(format), chosen ? 1 : 0);
      return result.ok ? result.value : inputError(result.error).message;
    },
    describe(input: CompressedInput, fileName: string, text: boolean, outputSize: number): Description {
      const result = core.callText(
        'compressionDescribe',
        input.bytes,
        STREAM_FORMATS.indexOf(input.format),
        input.chosen ? 1 : 0,
        input.source,
        fileName,
        text ? 1 : 0,
        outputSize,
      );
      if (!result.ok) throw new Error(result.error.message);
      return JSON.parse(result.value) as Description;
    },
    hexDump(bytes: Uint8Array): string {
      const result = core.callText('compressionHexDump', bytes.subarray(0, 4096));
      return result.ok ? result.value : '';
    },
    compressStatus(original: number, compressed: number): string {
      const result = core.callText('compressionCompressStatus', original, compressed);
      return result.ok ? result.value : '';
    },
  }),
);

export type DecompressFormat = 'auto' | StreamFormat;

export interface ReadRequest {
  text: string;
  file: { name: string; bytes: Uint8Array } | null;
  format: DecompressFormat;
}

/** The input as bytes with the format to read them in; small and quick, so on the page. */
export const READ_TASK: CoreTask<ReadRequest, ReadResult> = {
  page(core, request) {
    const facade = compressionCore(core);
    let bytes: Uint8Array;
    let source = SOURCE_FILE;
    if (request.file) {
      bytes = request.file.bytes;
    } else {
      const read = facade.readText(request.text);
      if (!read.ok) return read;
      ({ bytes, source } = read);
    }
    const chosen = request.format !== 'auto';
    const format = request.format === 'auto' ? facade.detect(bytes) : request.format;
    return { ok: true, input: { bytes, source, format, chosen } };
  },
};

export interface DescribeRequest {
  input: CompressedInput;
  fileName: string;
  outcome: { ok: true; output: Uint8Array; text: string | null } | { ok: false; tooLarge: boolean };
}

export type Described =
  | { ok: true; description: Description; hex: string }
  | { ok: false; message: string };

export const LIMIT_MESSAGE = 'The decompressed data is larger than 50.0 MB. The tool stopped there to protect memory.';

/** The texts around a finished stream: notice, save name and status, or the failure's message. */
export const DESCRIBE_TASK: CoreTask<DescribeRequest, Described> = {
  page(core, { input, fileName, outcome }) {
    const facade = compressionCore(core);
    if (!outcome.ok) {
      return { ok: false, message: outcome.tooLarge ? LIMIT_MESSAGE : facade.failure(input.format, input.chosen) };
    }
    const text = outcome.text !== null;
    return {
      ok: true,
      description: facade.describe(input, fileName, text, outcome.output.length),
      hex: text ? '' : facade.hexDump(outcome.output),
    };
  },
};

/** "{original} original · {compressed} compressed · {ratio}" */
export const COMPRESS_STATUS_TASK: CoreTask<{ original: number; compressed: number }, string> = {
  page: (core, { original, compressed }) => compressionCore(core).compressStatus(original, compressed),
};
