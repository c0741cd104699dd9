// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { LongInputPreview, OutputPreview, isLongInput } from './LongTextPreviews';

describe('long text previews', () => {
  afterEach(cleanup);

  it('holds only the start of a long input, read-only, and says how much there is', () => {
    const text = 'x'.repeat(1_000_001);
    expect(isLongInput(text)).toBe(true);
    expect(isLongInput(text.slice(1))).toBe(false);
    render(<LongInputPreview id="input" text={text} />);
    const area = document.getElementById('input') as HTMLTextAreaElement;
    expect(area.readOnly).toBe(true);
    expect(area.value.length).toBe(200_000);
    screen.getByText(
      'Showing the first 200,000 characters of 1,000,001 characters. The text is too long to edit here. Clear removes it.',
    );
  });

  it.each([
    [200_000, null],
    [200_001, 'Showing the first 200,000 characters of 200,001 characters. Copy copies all of it.'],
  ])('shows an output of %i characters with note %s', (length, note) => {
    const { container } = render(<OutputPreview label="Result" text={'y'.repeat(length)} />);
    expect((screen.getByLabelText('Result') as HTMLTextAreaElement).value.length).toBe(200_000);
    expect(container.querySelector('.text-preview-note')?.textContent ?? null).toBe(note);
  });
});
