import { execFileSync } from 'node:child_process';
import { defineConfig } from '@playwright/test';

// Debian's Chromium; Playwright's own browser downloads are not available here.
const chromium = {
  executablePath: process.env.BRAMBIX_CHROMIUM ?? '/usr/bin/chromium',
  args: [
    '--disable-gpu',
    '--disable-quic',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ],
};

// Free ports unless given, so a server left running (the application in browser
// mode on 4173, say) does not fail the run. Chosen once, in the first process:
// the workers inherit them through the environment.
function freePort(taken: string[] = []): string {
  const probe = "const s = require('net').createServer().listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); });";
  for (;;) {
    const port = execFileSync(process.execPath, ['-e', probe], { encoding: 'utf8' }).trim();
    if (!taken.includes(port)) return port;
  }
}
process.env.BRAMBIX_E2E_PORT ??= freePort();
process.env.BRAMBIX_E2E_MODULES_PORT ??= freePort([process.env.BRAMBIX_E2E_PORT]);
const BUILT_PORT = process.env.BRAMBIX_E2E_PORT;
const MODULES_PORT = process.env.BRAMBIX_E2E_MODULES_PORT;
const BUILT = `http://127.0.0.1:${BUILT_PORT}`;
const MODULES = `http://127.0.0.1:${MODULES_PORT}`;

export default defineConfig({
  testDir: 'tests/e2e',
  testMatch: '**/*.e2e.ts',
  timeout: 60_000,
  // A test that passes only on its second try is listed as flaky in the report, not hidden.
  retries: 1,
  workers: 2,
  reporter: [['list']],
  use: { browserName: 'chromium', headless: true, launchOptions: chromium },
  projects: [
    // The built interface, as the desktop window will serve it.
    { name: 'built', testIgnore: ['**/core-module.e2e.ts', '**/host/**'], use: { baseURL: BUILT } },
    // Modules loaded straight from the source through Vite's development server.
    { name: 'modules', testMatch: '**/core-module.e2e.ts', use: { baseURL: MODULES } },
  ],
  webServer: [
    { command: `npx vite preview --port ${BUILT_PORT} --strictPort`, url: BUILT, reuseExistingServer: false },
    { command: `npx vite --port ${MODULES_PORT} --strictPort`, url: MODULES, reuseExistingServer: false },
  ],
});
