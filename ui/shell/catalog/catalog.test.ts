import { describe, expect, it } from 'vitest';
import { catalog, categoryGroups, findTool, isKnownId, toolsForIds } from './catalog';
import { buildToolManifest } from './toolManifest';

describe('catalog', () => {
  it('holds 62 tools with unique, well-formed ids and names and lower-case keywords', () => {
    expect(catalog).toHaveLength(62);
    expect(new Set(catalog.map((tool) => tool.id)).size).toBe(62);
    expect(new Set(catalog.map((tool) => tool.name)).size).toBe(62);
    for (const tool of catalog) {
      expect(tool.id).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
      expect(tool.keywords.length).toBeGreaterThan(0);
      for (const keyword of tool.keywords) expect(keyword).toBe(keyword.toLowerCase());
      expect(tool.icon).toBeTruthy();
    }
    expect(catalog.filter((tool) => tool.frame === 'editor')).toHaveLength(45);
  });

  it('groups categories by first appearance, late tools joining their groups at the end', () => {
    expect(categoryGroups.map((group) => [group.category, group.tools.length])).toEqual([
      ['Development Tools', 14],
      ['Generators', 8],
      ['Converters', 13],
      ['Network', 4],
      ['Time & Date', 6],
      ['Media', 4],
      ['Text Tools', 5],
      ['Utilities', 3],
      ['AI Tools', 5],
    ]);
    const namesOf = (category: string) =>
      categoryGroups.find((group) => group.category === category)!.tools.map((tool) => tool.name);
    expect(namesOf('Development Tools').slice(-5)).toEqual([
      'Semver Calculator',
      'XML Inspector',
      'ASN.1 Inspector',
      'Mermaid Renderer',
      'DB Diagram',
    ]);
    expect(namesOf('Time & Date').slice(-2)).toEqual(['Stopwatch', 'Time Zone Converter']);
    expect(namesOf('Utilities').at(-1)).toBe('Checksum');
  });

  it('shares glyphs between some tools', () => {
    const icon = (id: string) => findTool(id)!.icon;
    expect(icon('regex-generator')).toBe(icon('curl-to-code'));
    expect(icon('escape-tools')).toBe(icon('xml-inspector'));
    expect(icon('hash-generator')).toBe(icon('checksum'));
  });

  it('looks tools up by exact id only', () => {
    expect(findTool('jwt-decoder')?.name).toBe('JWT Decoder');
    expect(findTool('JWT-Decoder')).toBeUndefined();
    expect(isKnownId('ip-cidr')).toBe(true);
    expect(isKnownId('nope')).toBe(false);
    expect(isKnownId('')).toBe(false);
    expect(toolsForIds(['base64', 'gone', 'json-viewer']).map((tool) => tool.id)).toEqual(['base64', 'json-viewer']);
  });
});

describe('buildToolManifest', () => {
  it('lists every tool in catalog order without glyphs, with copied keywords', () => {
    const manifest = buildToolManifest(catalog, '2.11.0');
    expect(manifest).toMatchObject({ version: 1, appVersion: '2.11.0', scheme: 'brambixapp' });
    expect(manifest.tools.map((tool) => tool.id)).toEqual(catalog.map((tool) => tool.id));
    expect(manifest.tools[0]).toEqual({
      id: 'json-viewer',
      name: 'JSON Viewer',
      category: 'Development Tools',
      keywords: [...catalog[0].keywords],
    });
    expect(JSON.parse(JSON.stringify(manifest))).toEqual(manifest);
    manifest.tools[0].keywords.push('changed');
    expect(catalog[0].keywords).not.toContain('changed');
  });
});
