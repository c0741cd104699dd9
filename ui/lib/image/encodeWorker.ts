// The encoder worker: encodes pixels with the codecs, the encoded bytes moved to the page.
// An encoder's failure is an answer with its message, not a crash of the worker.
import { serveTasks } from '../worker/serveTasks';
import { Transferred } from '../worker/protocol';
import { errorMessage } from './encodeProtocol';
import { processPixels } from './processPixels';
import type { EncodedImage, EncodeOptions, Pixels } from './types';

const tasks = {
  async encode(options: EncodeOptions, pixels: Pixels): Promise<Transferred<EncodedImage> | { error: string }> {
    try {
      const result = await processPixels(pixels, options);
      return new Transferred(result, [result.bytes.buffer]);
    } catch (error) {
      return { error: errorMessage(error) };
    }
  },
};
export type EncodeTasks = typeof tasks;

serveTasks(tasks);
