// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeAll, expect, it } from 'vitest';

const { HtmlPreview } = await import('./HtmlPreview');

beforeAll(() => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  } as unknown as typeof ResizeObserver;
});
afterEach(cleanup);

const frame = () => screen.getByTitle('HTML preview') as HTMLIFrameElement;

it('previews typed HTML in a locked frame and recreates it when scripts are switched on', async () => {
  render(<HtmlPreview />);
  expect(screen.getByText('The preview appears here')).toBeTruthy();
  fireEvent.change(screen.getByRole('textbox', { name: 'HTML' }), { target: { value: '<p>Hi</p><script>1</script>' } });
  await waitFor(() => expect(frame().getAttribute('srcdoc')).toContain('<p>Hi</p>'));
  const before = frame();
  expect(before.getAttribute('sandbox')).toBe('allow-same-origin');
  expect(before.getAttribute('referrerpolicy')).toBe('no-referrer');
  expect(screen.getByRole('status').textContent).toContain('Fills the pane');
  expect(screen.getByRole('status').textContent).toContain('Scripts off');

  fireEvent.click(screen.getByRole('switch', { name: 'Run scripts' }));
  await waitFor(() => expect(frame().getAttribute('sandbox')).toBe('allow-scripts'));
  expect(frame()).not.toBe(before);
  expect(frame().getAttribute('srcdoc')).toContain('<iframe title="Preview" sandbox="allow-scripts"');
  expect(frame().getAttribute('srcdoc')).toContain("script-src 'unsafe-inline'");
  expect(screen.getByRole('status').textContent).toContain('Scripts on');
});

it('picks a device, rotates it and keeps it selected; fields cap and settle', async () => {
  render(<HtmlPreview />);
  fireEvent.change(screen.getByRole('textbox', { name: 'HTML' }), { target: { value: '<p>x' } });
  const device = (await screen.findByRole('combobox', { name: 'Device' })) as HTMLSelectElement;
  fireEvent.change(device, { target: { value: 'iphone-16' } });
  fireEvent.click(screen.getByRole('button', { name: 'Rotate' }));
  expect(screen.getByRole('status').textContent).toContain('852 × 393');
  expect(device.value).toBe('iphone-16');

  const width = screen.getByRole('spinbutton', { name: 'Width' }) as HTMLInputElement;
  fireEvent.change(width, { target: { value: '5000' } });
  expect(width.value).toBe('3840');
  expect(device.value).toBe('custom');
  fireEvent.change(width, { target: { value: '50' } });
  fireEvent.blur(width);
  expect(width.value).toBe('200');
  fireEvent.change(width, { target: { value: '' } });
  expect(screen.getByRole('status').textContent).toContain('Auto × 393');
  expect((screen.getByRole('button', { name: 'Rotate' }) as HTMLButtonElement).disabled).toBe(true);
});

it('opens full screen with the exit button focused and leaves on Esc', async () => {
  render(<HtmlPreview />);
  const fullScreen = screen.getByRole('button', { name: 'Full screen' }) as HTMLButtonElement;
  expect(fullScreen.disabled).toBe(true);
  fireEvent.change(screen.getByRole('textbox', { name: 'HTML' }), { target: { value: '<p>x' } });
  await waitFor(() => expect(fullScreen.disabled).toBe(false));
  fireEvent.click(fullScreen);
  const dialog = screen.getByRole('dialog', { name: 'HTML preview, full screen' });
  await waitFor(() => expect(document.activeElement?.textContent).toBe('Exit full screen'));
  expect(screen.getByText('The preview is in full screen')).toBeTruthy();
  fireEvent.keyDown(dialog, { key: 'Escape' });
  await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
});
