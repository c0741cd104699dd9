// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { EmailHeaderAnalyzer } = await import('./EmailHeaderAnalyzer');

afterEach(cleanup);

const HEADERS = [
  'Received: from mx.example (mx.example [192.0.2.9]) by inbox.example with LMTP; Tue, 1 Oct 2024 10:01:40 +0000',
  'Received: from mail.example (mail.example [192.0.2.7]) by mx.example with ESMTPS id abc; Tue, 1 Oct 2024 10:00:05 +0000',
  'Authentication-Results: mx.example; spf=pass smtp.mailfrom=a.example; dkim=fail (bad signature) header.d=a.example header.b=abcd',
  'Authentication-Results: forged.example; dmarc=fail',
  'Date: Tue, 1 Oct 2024 10:00:00 +0000',
  'Subject: Hello',
].join('\n');

it('shows the hops, the top server’s results apart from the others, and the status', async () => {
  render(<EmailHeaderAnalyzer />);
  expect(screen.getByText('The delivery path appears here')).toBeTruthy();
  fireEvent.change(screen.getByRole('textbox'), { target: { value: HEADERS } });

  const path = await screen.findByRole('region', { name: 'Delivery path' });
  const rows = within(path).getAllByRole('row').slice(1);
  expect(rows.map((row) => row.lastElementChild?.textContent)).toEqual(['5 s', '1 min 35 s']);
  expect(within(path).getByText('Total 1 min 40 s', { exact: false })).toBeTruthy();
  expect(within(path).getByText('192.0.2.7')).toBeTruthy();

  const auth = screen.getByRole('region', { name: 'Authentication' });
  expect(within(auth).getByText('Checked by mx.example', { exact: false })).toBeTruthy();
  expect(within(auth).getByText('bad signature')).toBeTruthy();
  expect(within(auth).queryByText(/header\.b=/)).toBeNull();
  // The lower header's DMARC fail is listed apart and left out of the status.
  expect(within(auth).getByText('Results from other servers (not verified)')).toBeTruthy();
  expect(within(auth).getByText('DMARC · forged.example')).toBeTruthy();
  expect(screen.getByText('2 hops · 1 min 40 s in transit', { exact: false }).textContent).toBe(
    '2 hops · 1 min 40 s in transit · DKIM fail',
  );
});

it('reports text without headers as invalid input', async () => {
  render(<EmailHeaderAnalyzer />);
  fireEvent.change(screen.getByRole('textbox'), { target: { value: 'just: words\nand more' } });
  expect(await screen.findByText(/^No email headers found\./)).toBeTruthy();
  expect(screen.getByText('Invalid input')).toBeTruthy();
});
