// Tool views register themselves by existing: ui/tools/<tool id>/index.tsx with the view as its
// default export. Each is a separate chunk, fetched the first time its tool opens.
import type { ComponentType } from 'react';

export interface ToolViewModule {
  default: ComponentType;
}

export type ToolViewLoader = () => Promise<ToolViewModule>;

function toolIdOf(path: string): string {
  const parts = path.split('/');
  return parts[parts.length - 2];
}

export function buildViewLoaders(modules: Record<string, ToolViewLoader>): ReadonlyMap<string, ToolViewLoader> {
  return new Map(Object.entries(modules).map(([path, load]) => [toolIdOf(path), load]));
}

export const viewLoaders = buildViewLoaders(import.meta.glob<ToolViewModule>('../../tools/*/index.tsx'));
