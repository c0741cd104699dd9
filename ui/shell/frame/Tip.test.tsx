// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

// The tooltips' code arrives when the test says so.
let arrive: () => void = () => {};
const arrived = new Promise<void>((resolve) => (arrive = resolve));
vi.mock('@radix-ui/react-tooltip', async (importOriginal) => {
  await arrived;
  return importOriginal();
});

afterEach(cleanup);

describe('Tip', () => {
  it('shows controls before its code arrives, then keeps their focus and opens the tooltip the pointer is on', async () => {
    const { Tip, TipProvider, tooltipsReady } = await import('./Tip');
    render(
      <TipProvider delayDuration={500}>
        <Tip text="Open settings">
          <button type="button">Settings</button>
        </Tip>
        <Tip text="Go home">
          <button type="button">Home</button>
        </Tip>
      </TipProvider>,
    );
    screen.getByRole('button', { name: 'Settings' }).focus();
    fireEvent.pointerMove(screen.getByRole('button', { name: 'Home' }), { pointerType: 'mouse' });
    expect(screen.queryByRole('tooltip')).toBeNull();

    await act(async () => {
      arrive();
      await tooltipsReady();
    });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Settings' }));
    // The focused control shows its tooltip as focus always does; the pointed one too.
    expect(screen.getAllByRole('tooltip').map((tip) => tip.textContent)).toContain('Go home');
  });
});
