// @vitest-environment jsdom
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { interceptExternalLinks } from './externalLinks';
import { fakeHostChannel, type FakeHostChannel } from './fakeHostChannel';

let host: FakeHostChannel;
let stop: () => void;

// Whether the interception cancelled the click; the test itself then stops the
// navigation, which the test environment cannot perform.
function click(html: string, selector: string): boolean {
  document.body.innerHTML = html;
  let cancelled = false;
  const record = (event: Event) => {
    cancelled = event.defaultPrevented;
    event.preventDefault();
  };
  window.addEventListener('click', record);
  document.querySelector(selector)!.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
  window.removeEventListener('click', record);
  return cancelled;
}

beforeEach(() => {
  host = fakeHostChannel();
  window.__BRAMBIX_IPC__ = host;
  window.__BRAMBIX_DESKTOP__ = true;
  stop = interceptExternalLinks(document);
});

afterEach(() => {
  stop();
  delete window.__BRAMBIX_IPC__;
  delete window.__BRAMBIX_DESKTOP__;
  vi.restoreAllMocks();
});

it('sends external links to the system browser, including clicks on their children', () => {
  expect(click('<a href="https://example.org/docs"><span id="inner">Docs</span></a>', '#inner')).toBe(true);
  expect(click('<a id="m" href="mailto:someone@example.org">Mail</a>', '#m')).toBe(true);
  expect(host.calls.map((c) => c.args)).toEqual([{ url: 'https://example.org/docs' }, { url: 'mailto:someone@example.org' }]);
});

it.each([
  ['the page itself', `<a id="l" href="${window.location.origin}/tool/json-viewer">x</a>`],
  ['a phone link', '<a id="l" href="tel:123">x</a>'],
  ['a download link', '<a id="l" href="https://example.org/f.zip" download>x</a>'],
  ['no link at all', '<span id="l">x</span>'],
])('leaves %s alone', (_name, html) => {
  expect(click(html, '#l')).toBe(false);
  expect(host.calls).toEqual([]);
});

it('logs a failed hand-over and stops when removed', async () => {
  const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  host.answer('open_external', { error: 'no browser' });
  click('<a id="l" href="https://example.org">x</a>', '#l');
  await new Promise((resolve) => setTimeout(resolve, 0));
  expect(log).toHaveBeenCalledWith('Failed to open external link:', 'no browser');
  stop();
  expect(click('<a id="l" href="https://example.org">x</a>', '#l')).toBe(false);
});

it('does nothing in a browser', () => {
  stop();
  window.__BRAMBIX_DESKTOP__ = false;
  stop = interceptExternalLinks(document);
  expect(click('<a id="l" href="https://example.org">x</a>', '#l')).toBe(false);
});
