// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { FormCard, ToolForm } from './ToolForm';

afterEach(cleanup);

it('shows the title and description, the cards as named regions in order, then the status line', () => {
  const { rerender } = render(
    <ToolForm title="Unit Converter" description="Convert one value between units." status="Ready">
      <FormCard title="Value" description="Type a number." actions={<button type="button">Copy</button>}>
        <input aria-label="Amount" />
      </FormCard>
      <FormCard title="Result" />
    </ToolForm>,
  );
  expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Unit Converter');
  expect(screen.getByText('Convert one value between units.')).toBeTruthy();
  // One form per open tool: none of them may add a page banner.
  expect(screen.queryByRole('banner')).toBeNull();
  const cards = screen.getAllByRole('region');
  expect(cards.map((card) => within(card).getByRole('heading', { level: 3 }).textContent)).toEqual(['Value', 'Result']);
  const value = screen.getByRole('region', { name: 'Value' });
  expect(within(value).getByText('Type a number.')).toBeTruthy();
  expect(within(value).getByRole('button', { name: 'Copy' })).toBeTruthy();
  expect(within(value).getByRole('textbox', { name: 'Amount' })).toBeTruthy();

  const status = screen.getByRole('status');
  expect(status.getAttribute('aria-live')).toBe('polite');
  expect(status.textContent).toBe('ReadyLocal processing');
  // The status line comes after the cards.
  expect(cards[1].compareDocumentPosition(status) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();

  rerender(
    <ToolForm title="Unit Converter">
      <FormCard title="Value" />
    </ToolForm>,
  );
  expect(screen.queryByRole('status')).toBeNull();
});
