// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { findTool, type Tool } from '../catalog/catalog';
import { CommandPalette } from './CommandPalette';

afterEach(cleanup);

function openPalette(initialQuery = '', favorites: Tool[] = [], recents: Tool[] = []) {
  const onOpenTool = vi.fn();
  const onClose = vi.fn();
  const view = render(
    <CommandPalette
      initialQuery={initialQuery}
      favorites={favorites}
      recents={recents}
      onOpenTool={onOpenTool}
      onClose={onClose}
    />,
  );
  const field = screen.getByRole('combobox', { name: 'Search tools' });
  const rowNames = () => screen.queryAllByRole('option').map((row) => row.querySelector('.palette-row-name')!.textContent);
  const selectedName = () =>
    screen.getAllByRole('option').find((row) => row.getAttribute('aria-selected') === 'true')!.querySelector('.palette-row-name')!
      .textContent;
  return { ...view, field, onOpenTool, onClose, rowNames, selectedName };
}

describe('CommandPalette', () => {
  it('starts from the initial query and lists favorites first when the query is empty', () => {
    const linked = openPalette('cron');
    expect(linked.field).toHaveProperty('value', 'cron');
    expect(linked.rowNames()).toEqual(['Cron Calculator', 'Compression', 'Code Playground']);
    linked.unmount();

    const empty = openPalette('', [findTool('hash-generator')!], [findTool('base64')!]);
    expect(empty.rowNames().slice(0, 3)).toEqual(['Hash Generator', 'Base64', 'AI Text Cleaner']);
    expect(empty.rowNames()).toHaveLength(10);
  });

  it('moves the selection with wrapping arrows, resets it on typing and opens it with Enter', () => {
    const { field, selectedName, onOpenTool } = openPalette('cron');
    expect(field.getAttribute('aria-activedescendant')).toBe('palette-result-0');
    fireEvent.keyDown(field, { key: 'ArrowUp' });
    expect(selectedName()).toBe('Code Playground');
    fireEvent.keyDown(field, { key: 'ArrowDown' });
    expect(selectedName()).toBe('Cron Calculator');
    fireEvent.keyDown(field, { key: 'ArrowDown' });
    expect(field.getAttribute('aria-activedescendant')).toBe('palette-result-1');

    fireEvent.change(field, { target: { value: 'json' } });
    expect(selectedName()).toBe('JSON Diff');
    fireEvent.keyDown(field, { key: 'ArrowDown' });
    fireEvent.keyDown(field, { key: 'Enter' });
    expect(onOpenTool).toHaveBeenCalledWith(findTool('json-viewer'));
  });

  it('selects rows under the pointer and opens them on click', () => {
    const { selectedName, onOpenTool } = openPalette('cron');
    const row = screen.getByRole('option', { name: /Compression/ });
    fireEvent.mouseMove(row);
    expect(selectedName()).toBe('Compression');
    fireEvent.click(row);
    expect(onOpenTool).toHaveBeenCalledWith(findTool('compression'));
  });

  it('says when nothing matches and then ignores the arrows and Enter', () => {
    const { field, onOpenTool } = openPalette();
    fireEvent.change(field, { target: { value: '  qqqq ' } });
    expect(screen.getByText('No tools matched “qqqq”.')).toBeTruthy();
    fireEvent.keyDown(field, { key: 'ArrowDown' });
    fireEvent.keyDown(field, { key: 'Enter' });
    expect(onOpenTool).not.toHaveBeenCalled();
  });

  it('closes on Escape and from the backdrop, and gives focus back when it goes', () => {
    const before = document.createElement('button');
    document.body.append(before);
    before.focus();
    const { field, onClose, unmount } = openPalette();
    fireEvent.keyDown(field, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Close command palette' }));
    expect(onClose).toHaveBeenCalledTimes(2);
    act(() => field.focus());
    unmount();
    expect(document.activeElement).toBe(before);
    before.remove();
  });

  it('keeps Tab inside the field and the rows', () => {
    const { field } = openPalette('cron');
    act(() => field.focus());
    fireEvent.keyDown(field, { key: 'Tab', shiftKey: true });
    expect(document.activeElement?.id).toBe('palette-result-2');
    fireEvent.keyDown(document.activeElement!, { key: 'Tab' });
    expect(document.activeElement).toBe(field);
    fireEvent.keyDown(field, { key: 'Tab' });
    expect(document.activeElement?.id).toBe('palette-result-0');
  });
});
