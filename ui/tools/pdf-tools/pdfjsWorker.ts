/// <reference lib="webworker" />
// PDF.js's worker, bundled by Vite, with its fetches routed to the interface's own
// files first (imports run in order, so the routing is in place before PDF.js starts).
import './bundledFetch';
import 'pdfjs-dist/build/pdf.worker.mjs';
