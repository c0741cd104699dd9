// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { SecretRedactor } from './SecretRedactor';
import { statusText, unknownText } from './texts';

afterEach(cleanup);

const type = (name: string, value: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value } });
const status = () => screen.getByRole('status').textContent ?? '';

it('redacts in placeholder style, hides map values until asked, and restores a reply', async () => {
  render(<SecretRedactor />);
  expect(status()).toContain('Ready');
  expect(screen.getByText('Redacted text appears here')).toBeTruthy();

  type('Text to redact', 'mail ann@example.org and ann@example.org\npassword=hunter22');
  await waitFor(() => expect((screen.getByRole('textbox', { name: 'Redacted' }) as HTMLTextAreaElement).value).toBe(
    'mail <EMAIL_1> and <EMAIL_1>\npassword=<SECRET_1>',
  ));
  expect(status()).toContain('3 items redacted · 2 types');
  const findings = screen.getByRole('region', { name: 'Findings' });
  expect(within(findings).getByText('Email addresses')).toBeTruthy();
  expect(within(findings).getByText('×2')).toBeTruthy();
  expect(within(findings).getByText('First on line 2')).toBeTruthy();

  const map = screen.getByRole('region', { name: 'Placeholder map' });
  expect(within(map).queryByText('ann@example.org')).toBeNull();
  expect(within(map).getByText('••••••••••••')).toBeTruthy();
  fireEvent.click(within(map).getByRole('switch', { name: 'Show values' }));
  expect(within(map).getByText('ann@example.org')).toBeTruthy();

  type('AI reply', 'Write to <EMAIL_1>, not <EMAIL_2>.');
  await waitFor(() => expect((screen.getByRole('textbox', { name: 'Restored reply' }) as HTMLTextAreaElement).value).toBe(
    'Write to ann@example.org, not <EMAIL_2>.',
  ));
  expect(screen.getByText('1 placeholder restored')).toBeTruthy();
  expect(screen.getByRole('alert').textContent).toBe('Not in the map: <EMAIL_2>');

  fireEvent.click(screen.getByRole('button', { name: 'Label' }));
  await waitFor(() => expect(screen.getByText('Switch to Placeholder style to put original values back into an AI reply.')).toBeTruthy());
  expect(screen.queryByRole('region', { name: 'Placeholder map' })).toBeNull();
});

it('switches detectors, and disables Keep private IPs while addresses are off', async () => {
  render(<SecretRedactor />);
  const toggle = screen.getByRole('button', { name: /Detectors \(/ });
  expect(toggle.textContent).toBe('Detectors (17 of 20 on)');
  fireEvent.click(toggle);
  type('Text to redact', 'from 10.0.0.5');
  await waitFor(() => expect(status()).toContain('No items found'));
  expect(screen.getByText('No secrets or personal data found. Review the text before you share it.')).toBeTruthy();

  const keep = screen.getByRole('switch', { name: 'Keep private IPs' });
  fireEvent.click(keep);
  await waitFor(() => expect(status()).toContain('1 item redacted · 1 type'));
  fireEvent.click(screen.getByRole('switch', { name: 'IP addresses' }));
  expect(keep.hasAttribute('disabled')).toBe(true);
  expect(toggle.textContent).toBe('Detectors (16 of 20 on)');
  await waitFor(() => expect(status()).toContain('No items found'));
});

it('writes counts with plurals and shortens a long unknown list', () => {
  const result = { output: '', findings: [], mapping: [], total: 1234, types: 1 };
  expect(statusText(result, true, false, null)).toBe('1,234 items redacted · 1 type');
  expect(unknownText(['<A_1>', '<B_1>', '<C_1>', '<D_1>', '<E_1>', '<F_1>'])).toBe(
    'Not in the map: <A_1>, <B_1>, <C_1>, <D_1> and 2 more',
  );
});
