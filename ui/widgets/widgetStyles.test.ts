import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';

// Each widget folder owns its stylesheets, and each stylesheet owns one class prefix: its file
// name in kebab case (segmented.css styles `.segmented` and `.segmented-*`). A widget then looks
// the same wherever it is used, whatever else the page loads.

const widgets = import.meta.dirname;

function filesUnder(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesUnder(join(folder, entry.name)) : [join(folder, entry.name)],
  );
}

const kebab = (name: string) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const prefixOf = (stylesheet: string) => kebab(stylesheet.slice(stylesheet.lastIndexOf('/') + 1, -'.css'.length));
const ownClass = (prefix: string) => (name: string) => name === prefix || name.startsWith(`${prefix}-`);

/** The selectors of every style rule, inside at-rules too. */
function selectorsOf(css: string): string[] {
  const plain = css.replace(/\/\*[\s\S]*?\*\//g, '');
  return [...plain.matchAll(/([^{}]+)\{/g)]
    .map((match) => match[1].trim())
    .filter((prelude) => !prelude.startsWith('@'))
    .flatMap((prelude) => prelude.split(',').map((selector) => selector.trim()));
}

/** Selectors whose styled element (the last compound) is not one of the stylesheet's own classes. */
function foreignSelectors(css: string, prefix: string): string[] {
  const own = ownClass(prefix);
  return selectorsOf(css).filter((selector) => {
    const subject = selector.split(/\s*[>+~]\s*|\s+/).pop() ?? '';
    const classes = [...subject.matchAll(/\.([\w-]+)/g)].map((match) => match[1]);
    const allClasses = [...selector.matchAll(/\.([\w-]+)/g)].map((match) => match[1]);
    // A rule with no class at all styles a third-party element by its attributes.
    if (allClasses.length === 0) return false;
    // A bare element is fine inside one of the stylesheet's own (`.tool-faq summary`).
    if (classes.length === 0) return !allClasses.some(own);
    return !classes.every(own);
  });
}

const stylesheets = filesUnder(widgets).filter((path) => path.endsWith('.css'));
const modules = filesUnder(widgets).filter((path) => /\.tsx?$/.test(path) && !/\.test\.tsx?$/.test(path));
const cssImports = (module: string) =>
  [...readFileSync(module, 'utf8').matchAll(/^import '([^']+\.css)';$/gm)].map((match) => resolve(dirname(module), match[1]));

describe('widget stylesheets', () => {
  it('finds what the rule is about', () => {
    const css = `/* .other */ .chip, .chip-label:hover { } @media (max-width: 1px) { .chip[data-on] .chip-dot { } }
      .frame[data-dragging] .chip { } .chip .badge { } [data-vendor] [data-part] { } .chipper { }
      .chip > summary { } .frame button { }`;
    expect(foreignSelectors(css, 'chip')).toEqual(['.chip .badge', '.chipper', '.frame button']);
  });

  it.each(stylesheets.map((path) => [relative(widgets, path)]))('%s styles only its own classes', (path) => {
    expect(foreignSelectors(readFileSync(join(widgets, path), 'utf8'), prefixOf(path))).toEqual([]);
  });

  it('live in widget folders, each imported by a widget of its own folder', () => {
    for (const stylesheet of stylesheets) {
      expect(dirname(stylesheet)).not.toBe(widgets);
      const importers = modules.filter((module) => cssImports(module).includes(stylesheet));
      expect(importers.some((module) => dirname(module) === dirname(stylesheet)), relative(widgets, stylesheet)).toBe(true);
    }
  });

  it('are the only stylesheets widgets import', () => {
    for (const module of modules) {
      for (const imported of cssImports(module)) expect(stylesheets, relative(widgets, module)).toContain(imported);
    }
  });
});
