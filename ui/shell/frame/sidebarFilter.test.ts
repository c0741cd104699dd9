import { describe, expect, it } from 'vitest';
import { catalog } from '../catalog/catalog';
import { filterTools } from './sidebarFilter';

const names = (filter: string) => filterTools(catalog, filter).map((tool) => tool.name);

describe('filterTools', () => {
  it('matches names, categories and keyword prefixes, in catalog order', () => {
    expect(names('json')).toEqual([
      'JSON Viewer',
      'JSON to Code',
      'JSON Schema Validator',
      'JSON Diff',
      'CSV to JSON',
      'Config Converter',
      'PHP Tools',
    ]);
    expect(names('  JSON ')).toEqual(names('json'));
  });

  it('matches names and categories inside words, keywords only at their start', () => {
    const ai = names('ai');
    for (const name of ['Key Pair Generator', 'Email Reader', 'Email Header Analyzer', 'Mermaid Renderer', 'Token Counter']) {
      expect(ai).toContain(name);
    }
    // "yaml" is inside "json to yaml" but no keyword of Config Converter starts with "aml".
    expect(names('aml')).toEqual([]);
  });

  it('gives nothing for a blank filter', () => {
    expect(names('   ')).toEqual([]);
  });
});
