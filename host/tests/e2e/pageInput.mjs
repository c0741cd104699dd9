// Page-side steps the tools' window tests share, run through the host's test hooks.
import { sleep, waitFor } from './hostProcess.mjs';

/** Sets a text area's value the way typing does, so React hears an input event. */
export function setTextAreaValue(host, selector, text) {
  return host.eval(`
    const input = ${selector};
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, ${JSON.stringify(text)});
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return true;`);
}

/**
 * What's new opens by itself on a first start, unless a link's navigation has
 * already closed it; either way it must not cover the tool under test.
 */
export async function dismissWhatsNew(host) {
  const gotIt = `[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Got it')`;
  await sleep(1_000);
  await host.eval(`${gotIt}?.click(); return true;`);
  await waitFor('no dialog over the tool', () => host.eval(`return ${gotIt} === undefined`), 5_000);
}

/** The text of the "Saved …" toast once it shows. */
export function savedToast(host) {
  return waitFor(
    'the saved toast',
    () => host.eval(`return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent).find((t) => t.includes('Saved')) ?? null`),
    10_000,
  );
}
