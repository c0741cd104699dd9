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
vi.mock('../../lib/core/useCoreTask', () => ({
  useCoreTask: (input: unknown) => ({
    value: input ? ({ ok: true, message: bodiless, html: '' } satisfies ReadResult) : null,
    pending: false,
    failure: null,
  }),
}));

const { EmailReader } = await import('./EmailReader');

afterEach(cleanup);

it('a message without any body says so on the Text tab and does not point to the disabled Preview', async () => {
  vi.useFakeTimers();
  try {
    render(<EmailReader />);
    fireEvent.change(screen.getByRole('textbox'), { target: { value: 'Subject: Only an attachment\n\n' } });
    await act(async () => vi.advanceTimersByTime(300));
  } finally {
    vi.useRealTimers();
  }
  expect(screen.getByRole('heading', { name: 'Only an attachment' })).toBeTruthy();
  expect((screen.getByRole('tab', { name: 'Preview' }) as HTMLButtonElement).disabled).toBe(true);
  expect(screen.getByText('No plain text body')).toBeTruthy();
  expect(screen.queryByText('This message only has an HTML body. Open the Preview tab.')).toBeNull();
});
