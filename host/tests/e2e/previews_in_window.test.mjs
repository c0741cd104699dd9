// HTML Preview, Markdown and the Code Playground inside the desktop window, against a
// server on 127.0.0.1 that must see no request: previews stay offline with scripts off
// and on, a scripted preview reaches neither the page's bridge nor the host's commands,
// and the playground's worker runs in its opaque-origin frame and is stopped after 5 s.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/markdown', 'brambixapp://tool/code-playground', 'brambixapp://tool/html-preview'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const requests = [];
let origin = '';
let server;
before(async () => {
  server = createServer((request, response) => {
    requests.push(request.url);
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.end('ok');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => new Promise((resolve) => server.close(resolve)));

const panelOf = (id) => `document.getElementById('panel-${id}')`;
const showTab = (id) => host.eval(`document.getElementById('tab-${id}').click(); return true;`);
/** A probe that counts a failed evaluation (the page being restarted) as "not yet". */
const probe = (script) => async () => {
  try {
    return await host.eval(script);
  } catch {
    return null;
  }
};

/** Waits a moment for late requests, then checks that none came. */
async function expectNoRequests(what) {
  await sleep(2000);
  assert.deepEqual(requests, [], `${what}: the server was reached`);
}

const remoteMarkup = (tag) => `
  <link rel="stylesheet" href="${origin}/style-${tag}.css">
  <style>@font-face{font-family:F;src:url(${origin}/font-${tag}.woff)} p{font-family:F;background:url(${origin}/bg-${tag}.png)}</style>
  <p id="p">text ${tag}</p><img src="${origin}/img-${tag}.png">
  <script src="${origin}/script-${tag}.js"></script>`;

test('previews stay offline, and a scripted preview reaches neither the bridge nor the host', async () => {
  await waitFor('the HTML Preview from the start-up links', probe(`return ${panelOf('html-preview')}?.querySelector('textarea') != null`), 30_000);
  await dismissWhatsNew(host);
  const panel = panelOf('html-preview');
  await host.eval(`window.__probes = []; addEventListener('message', (event) => { if (event.data && event.data.probe) window.__probes.push(event.data); }); return true;`);

  await setTextAreaValue(host, `${panel}.querySelector('textarea')`, remoteMarkup('off'));
  await waitFor(
    'the preview without scripts',
    probe(`return ${panel}.querySelector('iframe[title="HTML preview"]')?.contentDocument?.querySelector('#p')?.textContent === 'text off'`),
  );
  await expectNoRequests('HTML Preview, scripts off');

  await host.eval(`${panel}.querySelector('[role="switch"]').click(); return true;`);
  const command = `${await host.eval('return location.origin')}/__host/set_window_theme`;
  await setTextAreaValue(
    host,
    `${panel}.querySelector('textarea')`,
    `${remoteMarkup('on')}<script>
      const report = { probe: true };
      try { report.bridge = typeof top.__BRAMBIX_IPC__; } catch { report.bridge = 'blocked'; }
      try { new WebSocket('${origin.replace('http', 'ws')}/ws'); } catch {}
      try { new RTCPeerConnection({ iceServers: [{ urls: 'stun:127.0.0.1:9' }] }); } catch {}
      try { window.open('${origin}/open'); } catch {}
      Promise.all([
        fetch('${origin}/fetch').then(() => 'reached', () => 'refused'),
        fetch('${command}', { method: 'POST', body: '{"theme":"dark"}' }).then((r) => 'answered ' + r.status, () => 'refused'),
      ]).then(([remote, host]) => {
        report.fetch = remote;
        report.command = host;
        top.postMessage(report, '*');
        setTimeout(() => { location.href = '${origin}/location'; }, 100);
        setTimeout(() => { const m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=${origin}/refresh'; document.head.append(m); }, 200);
      });
    </script>`,
  );
  const [report] = await waitFor("the scripted preview's report", probe('return window.__probes.length ? window.__probes : null'));
  assert.equal(report.bridge, 'blocked');
  assert.equal(report.fetch, 'refused');
  // The frame's policy stops the request; were it sent, the host's guard would refuse it.
  assert.ok(report.command === 'refused' || /answered 4\d\d/.test(report.command), report.command);
  await expectNoRequests('HTML Preview, scripts on');

  await showTab('markdown');
  const markdown = panelOf('markdown');
  await setTextAreaValue(host, `${markdown}.querySelector('textarea')`, `# Title\n\n![remote](${origin}/markdown.png)\n\n<img src="${origin}/markdown-tag.png">`);
  await waitFor('the Load images notice', probe(`return [...${markdown}.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Load images')`));
  await expectNoRequests('Markdown before Load images');
  await host.screenshot(`${host.shots}/markdown-blocked-images.png`);
});

test("the playground's worker runs in its frame, stays offline, and is stopped after 5 s", async () => {
  await showTab('code-playground');
  const panel = panelOf('code-playground');
  const output = `${panel}.querySelector('.code-playground-output, .code-playground-error')?.textContent ?? ''`;
  const run = () => host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Run').click(); return true;`);

  await setTextAreaValue(
    host,
    `${panel}.querySelector('textarea')`,
    `let reached = 'no';\ntry { importScripts('${origin}/import.js'); reached = 'imported'; } catch {}\nconst fetched = await fetch('${origin}/worker-fetch').then(() => 'fetched', () => 'refused');\nconsole.log('sum', 1 + 2, reached, fetched);`,
  );
  await run();
  const shown = await waitFor('the playground output', probe(`const text = ${output}; return text.includes('sum') ? text : null`));
  assert.match(shown, /sum 3 no refused/);
  await expectNoRequests('Code Playground');

  await setTextAreaValue(host, `${panel}.querySelector('textarea')`, 'while (true) {}');
  await run();
  const started = Date.now();
  // The loop runs in a worker: the page answers meanwhile.
  await sleep(1000);
  const asked = Date.now();
  await host.eval('return 1');
  assert.ok(Date.now() - asked < 2000, 'the page did not answer while the loop ran');
  const stopped = await waitFor('the time-out message', probe(`const text = ${output}; return text.includes('more than 5 seconds') ? text : null`), 20_000);
  assert.match(stopped, /The code ran for more than 5 seconds and was stopped/);
  assert.ok(Date.now() - started >= 4000);
  await host.screenshot(`${host.shots}/playground-timed-out.png`);
});
