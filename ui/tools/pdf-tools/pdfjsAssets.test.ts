import { expect, it } from 'vitest';
import { BUNDLED_PREFIX, bundledUrl, documentOptions } from './pdfjsAssets';

it('opens every document with scripting, XFA and evaluated fonts off', () => {
  const options = documentOptions(new Uint8Array([1]));
  expect(options.isEvalSupported).toBe(false);
  expect(options.enableXfa).toBe(false);
  expect(options).not.toHaveProperty('enableScripting', true);
  for (const url of [options.cMapUrl, options.standardFontDataUrl, options.wasmUrl, options.iccUrl]) expect(url.startsWith(BUNDLED_PREFIX)).toBe(true);
});

it('serves the shipped character maps, fonts and decoders from the interface, and nothing else', () => {
  for (const file of ['cmaps/UniJIS-UCS2-H.bcmap', 'standard_fonts/FoxitSerif.pfb', 'standard_fonts/LiberationSans-Regular.ttf', 'wasm/openjpeg.wasm', 'wasm/jbig2.wasm', 'wasm/qcms_bg.wasm', 'iccs/CGATS001Compat-v2-micro.icc']) {
    const url = bundledUrl(`${BUNDLED_PREFIX}${file}`);
    expect(url).not.toMatch(/^[a-z]+:\/\//);
  }
  expect(() => bundledUrl(`${BUNDLED_PREFIX}cmaps/Nothing-H.bcmap`)).toThrow('PDF.js asked for Nothing-H.bcmap, which is not bundled.');
  expect(() => bundledUrl('https://example.com/cmaps/UniJIS-UCS2-H.bcmap')).toThrow('PDF.js asked for UniJIS-UCS2-H.bcmap, which is not bundled.');
  expect(() => bundledUrl(`${BUNDLED_PREFIX}wasm/quickjs-eval.wasm`)).toThrow('PDF.js asked for quickjs-eval.wasm, which is not bundled.');
});
