// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/react';
import { zlibSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { FindingGroups } from './FindingGroups';
import { groupFindings, meaningfulFindings, type Finding } from './findings';
import { cappedInflate } from './inflate';

const finding = (kind: Finding['kind'], label: string, extra: Partial<Finding> = {}): Finding => ({
  kind,
  label,
  detail: `${label} detail`,
  source: 'EXIF',
  removable: true,
  ...extra,
});

describe('cappedInflate', () => {
  const text = new TextEncoder().encode('a prompt '.repeat(1000));
  const packed = zlibSync(text);

  it('inflates up to the limit and refuses past it or on damaged data', () => {
    expect(new TextDecoder().decode(cappedInflate(packed, text.length)!)).toBe('a prompt '.repeat(1000));
    expect(cappedInflate(packed, text.length - 1)).toBeNull();
    expect(cappedInflate(packed.subarray(0, packed.length - 6), text.length)).toBeNull();
    expect(cappedInflate(new Uint8Array([1, 2, 3]), 100)).toBeNull();
  });
});

describe('findings', () => {
  it('groups by kind in display order and leaves out what a clean copy may keep', () => {
    const findings = [
      finding('other', 'JFIF header'),
      finding('location', 'GPS position'),
      finding('ai', 'Comment (mentions Midjourney)'),
      finding('color-profile', 'ICC color profile'),
      finding('other', 'Orientation'),
    ];
    expect(groupFindings(findings).map((group) => group.heading)).toEqual([
      'AI generation',
      'Location',
      'Color profile',
      'Other',
    ]);
    expect(meaningfulFindings(findings).map((f) => f.label)).toEqual(['GPS position', 'Comment (mentions Midjourney)']);
  });

  it('shows the full value on demand and marks what goes', async () => {
    const raw = 'line one\nline two';
    render(
      <FindingGroups
        findings={[finding('text', 'Comment', { raw }), finding('other', 'JFIF header', { removable: false })]}
        removed={(f) => f.removable}
      />,
    );
    expect(await screen.findByText('Removed')).toBeTruthy();
    expect(screen.getByText('Kept')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Show full value of JFIF header' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Show full value of Comment' }));
    const area = screen.getByRole('textbox', { name: 'Full value of Comment' }) as HTMLTextAreaElement;
    expect(area.value).toBe(raw);
    expect(area.rows).toBe(3);
    fireEvent.click(screen.getByRole('button', { name: 'Hide full value of Comment' }));
    expect(screen.queryByRole('textbox', { name: 'Full value of Comment' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Copy Comment' })).toBeTruthy();
  });
});
