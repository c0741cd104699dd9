// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { degrees, PDFDocument } from 'pdf-lib';
import { afterEach, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
// jsdom draws nothing: thumbnails stay spinners here (the browser tests render them).
vi.mock('./pdfjsLoader', () => ({
  PdfRenderer: class {
    open = () => Promise.reject(new Error('no canvas under jsdom'));
    release() {}
    end() {}
  },
}));
// The build worker's stand-in: a build ends when the test says so.
let finishBuild: (bytes: Uint8Array) => void = () => {};
vi.mock('./buildJob', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./buildJob')>()),
  PdfBuilder: class {
    build = () => new Promise<Uint8Array>((resolve) => (finishBuild = resolve));
    stop() {}
  },
}));
vi.mock('../../bridge/saveBlob', () => ({ saveBlob: () => Promise.resolve(true) }));
const { PdfTools } = await import('./PdfTools');

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

async function pdfFile(name: string, count: number, rotate90 = -1): Promise<File> {
  const doc = await PDFDocument.create();
  for (let i = 0; i < count; i++) doc.addPage([200, 300]).setRotation(degrees(i === rotate90 ? 90 : 0));
  return new File([(await doc.save()) as BlobPart], name, { type: 'application/pdf' });
}

function addFiles(files: File[]) {
  fireEvent.change(document.querySelector('input[type="file"]')!, { target: { files } });
}

const tileNames = () => within(screen.getByRole('list', { name: 'Pages' })).getAllByRole('listitem').map((tile) => tile.getAttribute('aria-label'));

// Both read files with pdf-lib and the core module; a busy machine needs more than the default 5 s.
it('reads each added file in turn: a PDF by its signature whatever its name, and a refusal that stops nothing', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const errors = vi.spyOn(notifications, 'error');
  render(<PdfTools />);
  expect(screen.getByText('Ready')).toBeTruthy();
  const notes = new File(['just text'], 'notes.txt', { type: 'text/plain' });
  addFiles([notes, await pdfFile('photo.jpg', 2), await pdfFile('report.pdf', 3)]);
  await screen.findByText('report.pdf');
  expect(errors).toHaveBeenCalledWith('notes.txt is not a PDF or an image.');
  expect(screen.getByText('photo.jpg')).toBeTruthy();
  expect(await screen.findByText('2 files · 5 pages · Actions use all pages')).toBeTruthy();
  expect(tileNames()).toEqual([
    'Page 1: photo.jpg, page 1',
    'Page 2: photo.jpg, page 2',
    'Page 3: report.pdf, page 1',
    'Page 4: report.pdf, page 2',
    'Page 5: report.pdf, page 3',
  ]);
  fireEvent.click(screen.getByRole('button', { name: 'Remove photo.jpg' }));
  expect(await screen.findByText('1 file · 3 pages · Actions use all pages')).toBeTruthy();
}, 30_000);

it('selects pages by range with the core messages, and moves, rotates and deletes pages', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  render(<PdfTools />);
  addFiles([await pdfFile('report.pdf', 3)]);
  await screen.findByText('1 file · 3 pages · Actions use all pages');

  const field = screen.getByRole('textbox', { name: 'Select' });
  fireEvent.change(field, { target: { value: '0-2' } });
  fireEvent.submit(field);
  expect((await screen.findByRole('alert')).textContent).toBe('Page 0 does not exist. The document has 3 pages.');
  fireEvent.change(field, { target: { value: '2-' } });
  expect(screen.queryByRole('alert')).toBeNull();
  fireEvent.submit(field);
  expect(await screen.findByText('1 file · 3 pages · Actions use 2 pages')).toBeTruthy();
  expect(screen.getByRole('button', { name: 'Page 2: report.pdf, page 2' }).getAttribute('aria-pressed')).toBe('true');

  fireEvent.click(screen.getByRole('button', { name: 'Clear selection' }));
  fireEvent.click(screen.getByRole('button', { name: 'Move Page 3 earlier' }));
  expect(tileNames()).toEqual(['Page 1: report.pdf, page 1', 'Page 2: report.pdf, page 3', 'Page 3: report.pdf, page 2']);
  expect(screen.getByRole('button', { name: 'Move Page 1 earlier' })).toHaveProperty('disabled', true);
  expect(screen.getByRole('button', { name: 'Move Page 3 later' })).toHaveProperty('disabled', true);

  fireEvent.click(screen.getByRole('button', { name: 'Delete Page 1' }));
  expect(await screen.findByText('1 file · 2 pages · Actions use all pages')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Select all' }));
  expect(await screen.findByText('1 file · 2 pages · Actions use 2 pages')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
  expect(await screen.findByText('Pages appear here')).toBeTruthy();
  expect(screen.getByText('Ready')).toBeTruthy();
}, 30_000);

it('turns every page button off while a save runs, and back on after it', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const success = vi.spyOn(notifications, 'success');
  render(<PdfTools />);
  addFiles([await pdfFile('report.pdf', 2)]);
  await screen.findByText('1 file · 2 pages · Actions use all pages');
  const pageButtons = () => within(screen.getByRole('list', { name: 'Pages' })).getAllByRole('button');
  expect(pageButtons().filter((button) => button.matches(':disabled')).map((button) => button.getAttribute('aria-label'))).toEqual([
    'Move Page 1 earlier',
    'Move Page 2 later',
  ]);

  fireEvent.click(screen.getByRole('button', { name: 'Save PDF' }));
  await screen.findByText('Saving the PDF…');
  expect(pageButtons().every((button) => button.matches(':disabled'))).toBe(true);

  finishBuild(new Uint8Array([37, 80, 68, 70]));
  await vi.waitFor(() => expect(success).toHaveBeenCalledWith('Saved report-edited.pdf.'));
  await vi.waitFor(() => expect(screen.queryByText('Saving the PDF…')).toBeNull());
  expect(pageButtons().filter((button) => button.matches(':disabled'))).toHaveLength(2);
}, 30_000);
