// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import type { Message, ReadResult } from '../../lib/mail';

// The reader runs in the core's module, which jsdom cannot load: the view is given
// what the reader makes of an Outlook message that stored neither body.
const bodiless: Message = {
  format: 'msg',
  subject: 'Only an attachment',
  from: [{ name: 'René Example', address: 'rene@example.com' }],
  to: [],
  cc: [],
  bcc: [],
  replyTo: [],
  date: null,
  messageId: '',
  text: '',
  html: '',
  headers: [],
  attachments: [],
  warnings: [],
};
vi.mock('../../lib/core/loadCore', () => ({ loadCore: () => Promise.reject(new Error('not loaded in this test')) }));
let read: Message = bodiless;
vi.mock('../../lib/core/useCoreTask', () => ({
  useCoreTask: (input: unknown) => ({
    value: input ? ({ ok: true, message: read, html: '' } satisfies ReadResult) : null,
    pending: false,
    failure: null,
  }),
}));

const { EmailReader } = await import('./EmailReader');

afterEach(() => {
  cleanup();
  read = bodiless;
});

async function paste(source: string) {
  vi.useFakeTimers();
  try {
    render(<EmailReader />);
    fireEvent.change(screen.getByRole('textbox'), { target: { value: source } });
    await act(async () => vi.advanceTimersByTime(300));
  } finally {
    vi.useRealTimers();
  }
}

it('a message without any body says so on the Text tab and does not point to the disabled Preview', async () => {
  await paste('Subject: Only an attachment\n\n');
  expect(screen.getByRole('heading', { name: 'Only an attachment' })).toBeTruthy();
  expect((screen.getByRole('tab', { name: 'Preview' }) as HTMLButtonElement).disabled).toBe(true);
  expect(screen.getByText('No plain text body')).toBeTruthy();
  expect(screen.queryByText('This message only has an HTML body. Open the Preview tab.')).toBeNull();
});

it('a long plain text body shows its first lines under a note', async () => {
  const lines = Array.from({ length: 5000 }, (_, at) => `line ${at + 1}`);
  read = { ...bodiless, text: lines.join('\n') };
  await paste('Subject: Long\n\n');
  const body = document.querySelector('pre.mail-reader-text')!;
  expect(body.textContent).toBe(lines.slice(0, 2000).join('\n'));
  expect(screen.getByText('Showing the first 2,000 lines of 5,000. Copy copies all of them.')).toBeTruthy();
});
