// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { Segmented, type SegmentedKind } from './Segmented';

afterEach(cleanup);

type Size = 'one' | 'two' | 'three';
const CHOICES = [
  { value: 'one', label: 'One' },
  { value: 'two', label: 'Two' },
  { value: 'three', label: 'Three' },
] as const;

function Harness({ kind }: { kind: SegmentedKind }) {
  const [value, setValue] = useState<Size>('one');
  return (
    <>
      <Segmented kind={kind} label="Size" choices={CHOICES} value={value} onChange={setValue} />
      <output>{value}</output>
    </>
  );
}

// Each kind: the group's role, the option's role, and how the chosen option says so.
const KINDS = [
  { kind: 'pressed', group: 'group', option: 'button', chosen: (element: HTMLElement) => element.getAttribute('aria-pressed') === 'true' },
  { kind: 'radio', group: 'radiogroup', option: 'radio', chosen: (element: HTMLElement) => (element as HTMLInputElement).checked },
  { kind: 'tabs', group: 'tablist', option: 'tab', chosen: (element: HTMLElement) => element.getAttribute('aria-selected') === 'true' },
] as const;

describe('Segmented', () => {
  it.each(KINDS)('$kind: a named $group whose options follow the chosen value', ({ kind, group, option, chosen }) => {
    render(<Harness kind={kind} />);
    const options = () => within(screen.getByRole(group, { name: 'Size' })).getAllByRole(option);
    expect(options().map((element) => element.textContent || element.closest('label')?.textContent)).toEqual(['One', 'Two', 'Three']);
    expect(options().map(chosen)).toEqual([true, false, false]);
    fireEvent.click(within(screen.getByRole(group)).getByRole(option, { name: 'Three' }));
    expect(screen.getByRole('status').textContent).toBe('three');
    expect(options().map(chosen)).toEqual([false, false, true]);
    // The look follows the same state.
    expect(options().map((element) => (element.closest('.segmented-option') as HTMLElement).hasAttribute('data-chosen'))).toEqual([
      false,
      false,
      true,
    ]);
  });

  it('tabs: only the chosen tab takes Tab; arrows wrap, Home and End jump, focus follows', () => {
    render(<Harness kind="tabs" />);
    const tab = (name: string) => screen.getByRole('tab', { name });
    expect(['One', 'Two', 'Three'].map((name) => tab(name).tabIndex)).toEqual([0, -1, -1]);
    const steps: [string, string][] = [
      ['ArrowLeft', 'three'],
      ['ArrowRight', 'one'],
      ['ArrowDown', 'two'],
      ['End', 'three'],
      ['Home', 'one'],
      ['ArrowUp', 'three'],
    ];
    for (const [key, expected] of steps) {
      fireEvent.keyDown(document.activeElement === document.body ? tab('One') : document.activeElement!, { key });
      expect(screen.getByRole('status').textContent, key).toBe(expected);
      expect(document.activeElement, key).toBe(tab(expected[0].toUpperCase() + expected.slice(1)));
    }
    fireEvent.keyDown(tab('Three'), { key: 'a' });
    expect(screen.getByRole('status').textContent).toBe('three');
  });

  it('radio: options of one group share a name that no other group has', () => {
    render(
      <>
        <Harness kind="radio" />
        <Harness kind="radio" />
      </>,
    );
    const names = screen.getAllByRole('radio').map((radio) => (radio as HTMLInputElement).name);
    expect(new Set(names.slice(0, 3)).size).toBe(1);
    expect(new Set(names.slice(3)).size).toBe(1);
    expect(names[0]).not.toBe(names[3]);
  });
});
