// The Mermaid Renderer's limits in the desktop window (WebKitGTK): Mermaid measures
// text in the page, so a render runs on the interface thread. The largest flowchart
// the limits admit (MAX_EDGES links) is rendered beside smaller ones, and for each the
// time until the image shows and how long the window stood still meanwhile (the goal:
// no task over 1 s at the limit). Run through mermaid_window.sh.
//   node bench/mermaid_window.mjs    (EDGES=20,100,200 by default; BRAMBIX_DESKTOP: the host)
import { measureInWindow } from './window_watch.mjs';

const image = `document.querySelector('#panel-mermaid-renderer .mermaid-preview img')`;
const results = {};
for (const edges of (process.env.EDGES ?? '20,100,200').split(',').map(Number)) {
  // The same shape as bench/mermaid_ui.mjs: 120 nodes, links spread over them.
  const text = `(() => {
    const lines = ['flowchart TD'];
    for (let i = 0; i < ${edges}; i++) lines.push('    N' + (i % 120) + '[Node ' + (i % 120) + '] --> N' + ((i * 7 + 1) % 120));
    return lines.join('\\n');
  })()`;
  results[`${edges} links`] = await measureInWindow(
    'brambixapp://tool/mermaid-renderer',
    // A first diagram (the tool's own sample, if it shows one) is waited for a moment.
    `const end = Date.now() + 5000;
     await new Promise((resolve) => { const wait = () => (${image} || Date.now() > end ? resolve() : setTimeout(wait, 50)); wait(); });
     window.__before = ${image}?.src ?? null;
     return true;`,
    `document.querySelector('#panel-mermaid-renderer textarea')`,
    text,
    `${image} !== null && ${image}.src !== window.__before`,
  );
}
console.log('Mermaid flowcharts in the desktop window:');
console.table(results);
