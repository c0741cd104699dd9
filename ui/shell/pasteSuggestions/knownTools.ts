import { catalog } from '../catalog/catalog';
import { viewLoaders } from '../catalog/viewTable';

/** The tools a suggestion may name: those whose view exists, so none opens an empty tab. */
export const KNOWN_TOOL_IDS: ReadonlySet<string> = new Set(catalog.map((tool) => tool.id).filter((id) => viewLoaders.has(id)));
