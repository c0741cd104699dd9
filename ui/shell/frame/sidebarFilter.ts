import type { Tool } from '../catalog/catalog';

/**
 * The sidebar's filter: names and categories match as substrings, keywords only by prefix,
 * in catalog order. An empty (or blank) filter gives nothing; the groups are shown instead.
 */
export function filterTools(tools: readonly Tool[], filter: string): Tool[] {
  const needle = filter.trim().toLowerCase();
  if (!needle) return [];
  return tools.filter(
    (tool) =>
      tool.name.toLowerCase().includes(needle) ||
      tool.category.toLowerCase().includes(needle) ||
      tool.keywords.some((keyword) => keyword.startsWith(needle)),
  );
}
