// The Config Converter's worker: converts large inputs off the page's thread, with
// every library it may need bundled in.
import * as toon from '@toon-format/toon';
import * as toml from 'smol-toml';
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { configCore } from './configCore';
import { convertConfig, type ConvertRequest } from './convertConfig';

serveCoreTasks({
  convert: (core: Core, request: ConvertRequest) => convertConfig(request, { toml, toon }, configCore(core)),
});
