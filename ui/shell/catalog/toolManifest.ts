// The tool list handed to the host for launcher programs: plain data, no glyphs.
import type { ToolManifest } from '../../bridge/hostBridge';
import { DEEP_LINK_SCHEME } from '../deepLinks/parseDeepLink';
import type { Tool } from './catalog';

export function buildToolManifest(tools: readonly Tool[], appVersion: string): ToolManifest {
  return {
    version: 1,
    appVersion,
    scheme: DEEP_LINK_SCHEME,
    tools: tools.map(({ id, name, category, keywords }) => ({ id, name, category, keywords: [...keywords] })),
  };
}
