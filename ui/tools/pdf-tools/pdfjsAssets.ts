// The files PDF.js may ask for (character maps, standard fonts, the JBIG2, JPEG 2000
// and colour-management decoders, the CMYK profile), copied into the build by Vite
// and served from the interface's own files. PDF.js is told to look under a made-up
// prefix; the worker's fetches are routed through bundledUrl(), so a file that is not
// shipped fails with a message instead of going anywhere.

const ASSETS = import.meta.glob(
  [
    '../../../node_modules/pdfjs-dist/cmaps/*.bcmap',
    '../../../node_modules/pdfjs-dist/standard_fonts/*.{pfb,ttf}',
    '../../../node_modules/pdfjs-dist/wasm/{jbig2,openjpeg,qcms_bg}.wasm',
    '../../../node_modules/pdfjs-dist/iccs/*.icc',
  ],
  { eager: true, query: '?url', import: 'default' },
) as Record<string, string>;

/** Where PDF.js is told its files are; "<prefix>cmaps/UniJIS-UCS2-H.bcmap" and so on. */
export const BUNDLED_PREFIX = 'bundled-pdfjs:/';

// "cmaps/78-H.bcmap" -> the address Vite gave the file.
const BY_NAME = new Map(
  Object.entries(ASSETS).map(([path, url]) => [path.split('/').slice(-2).join('/'), url]),
);

export function notBundled(file: string): string {
  return `PDF.js asked for ${file}, which is not bundled.`;
}

export function couldNotLoad(file: string): string {
  return `Could not load ${file}.`;
}

/** The file's name as the messages give it: the last part of what was asked for. */
export function requestedFile(url: string): string {
  return url.slice(url.lastIndexOf('/') + 1) || url;
}

/** The interface's own address of a file PDF.js asked for; throws when it is not shipped. */
export function bundledUrl(url: string): string {
  const found = url.startsWith(BUNDLED_PREFIX) ? BY_NAME.get(url.slice(BUNDLED_PREFIX.length)) : undefined;
  if (found === undefined) throw new Error(notBundled(requestedFile(url)));
  return found;
}

/**
 * The options of every document PDF.js opens here. Scripting and XFA forms stay off;
 * isEvalSupported is off too, so that no font program is ever compiled to code (the
 * hole of older releases, whatever release is installed).
 */
export function documentOptions(data: Uint8Array) {
  return {
    data,
    isEvalSupported: false,
    enableXfa: false,
    // The worker fetches, through the routing in pdfjsWorker.ts.
    useWorkerFetch: true,
    cMapUrl: `${BUNDLED_PREFIX}cmaps/`,
    cMapPacked: true,
    standardFontDataUrl: `${BUNDLED_PREFIX}standard_fonts/`,
    wasmUrl: `${BUNDLED_PREFIX}wasm/`,
    iccUrl: `${BUNDLED_PREFIX}iccs/`,
    // The bundled fonts, not whatever the machine has: pages look the same everywhere.
    useSystemFonts: false,
    disableAutoFetch: true,
    stopAtErrors: false,
  };
}
