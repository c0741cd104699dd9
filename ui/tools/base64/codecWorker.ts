// The converter's worker: large inputs are encoded and decoded here, off the page's thread.
import { byteCodecFor } from '../../lib/base64';
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { CODEC_WORK, type DecodeRequest } from './codecWork';
import type { EncodeSettings } from './encodeOutput';
import type { LoadedFile } from './loadedFile';

serveCoreTasks({
  encode: (core: Core, settings: EncodeSettings) => CODEC_WORK.encode(byteCodecFor(core), settings),
  decode: (core: Core, request: DecodeRequest) => CODEC_WORK.decode(byteCodecFor(core), request),
  preview: (core: Core, file: LoadedFile) => CODEC_WORK.preview(byteCodecFor(core), file),
});
