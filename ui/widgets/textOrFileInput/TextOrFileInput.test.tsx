// @vitest-environment jsdom
import { cleanup, createEvent, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { TextOrFileInput, type TextOrFileInputProps } from './TextOrFileInput';

afterEach(cleanup);

type Options = Partial<Pick<TextOrFileInputProps, 'choose' | 'droppable' | 'textReplacement'>> & { showing?: 'text' | 'file' };

/** The input with its own state, as a tool holds it; `onFiles` is watched. */
function renderInput(options: Options = {}) {
  const onFiles = vi.fn();
  function Harness() {
    const [text, setText] = useState('');
    const [file, setFile] = useState<File | null>(null);
    return (
      <TextOrFileInput
        textTitle="Text"
        text={text}
        onTextChange={setText}
        textId="input-text"
        placeholder="Type here"
        file={file}
        onFiles={(files) => {
          onFiles(files);
          setFile(files[0]);
        }}
        onRemoveFile={() => setFile(null)}
        fileDetails={<p>details</p>}
        {...options}
      />
    );
  }
  const view = render(<Harness />);
  return { onFiles, view };
}

const FILE = new File(['0123456789'], 'notes.txt', { type: 'text/plain' });
const chooseFile = (file: File) =>
  fireEvent.change(document.querySelector('input[type="file"]')!, { target: { files: [file] } });
const textArea = () => screen.queryByRole<HTMLTextAreaElement>('textbox', { name: 'Text' });
const button = (name: string) => screen.queryByRole('button', { name });

function dropOn(element: Element, files: File[]) {
  const dataTransfer = { types: ['Files'], files, dropEffect: 'none' };
  for (const type of ['dragEnter', 'dragOver', 'drop'] as const) {
    const event = createEvent[type](element);
    Object.defineProperty(event, 'dataTransfer', { value: dataTransfer });
    fireEvent(element, event);
    if (type === 'dragOver') expect(element.closest('[data-dragging]')).not.toBeNull();
  }
}

describe('TextOrFileInput', () => {
  it('holds text, then a chosen file in its place, then the text again once the file is removed', () => {
    const { onFiles } = renderInput();
    fireEvent.change(textArea()!, { target: { value: 'hello' } });
    expect(textArea()!.value).toBe('hello');
    fireEvent.click(button('Clear')!);
    expect(textArea()!.value).toBe('');
    expect(button('Clear')).toBeNull();

    fireEvent.change(textArea()!, { target: { value: 'kept' } });
    chooseFile(FILE);
    expect(onFiles).toHaveBeenCalledWith([FILE]);
    expect(textArea()).toBeNull();
    expect(screen.getByText('notes.txt')).toBeTruthy();
    expect(screen.getByText('10 B')).toBeTruthy();
    expect(screen.getByText('details')).toBeTruthy();
    expect(screen.getByText('File')).toBeTruthy();
    expect(button('Open file')).not.toBeNull();

    fireEvent.click(button('Clear')!);
    expect(screen.queryByText('notes.txt')).toBeNull();
    expect(textArea()!.value).toBe('kept');
  });

  it('with a prompt, shows the box to choose a file and puts Clear on the card', () => {
    renderInput({ choose: 'prompt', showing: 'file' });
    expect(button('Open file')).toBeNull();
    expect(button('Clear')).toBeNull();
    const click = vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(() => {});
    fireEvent.click(button('Choose a file or drop it here')!);
    expect(click).toHaveBeenCalledTimes(1);
    click.mockRestore();
    chooseFile(FILE);
    const card = screen.getByText('notes.txt').parentElement!;
    expect(card.querySelector('button')?.textContent).toBe('Clear');
    fireEvent.click(button('Clear')!);
    expect(screen.queryByText('notes.txt')).toBeNull();
    expect(button('Choose a file or drop it here')).not.toBeNull();
  });

  it.each([
    { droppable: true, taken: 1 },
    { droppable: false, taken: 0 },
  ])('takes dropped files only when droppable ($droppable)', ({ droppable, taken }) => {
    const { onFiles, view } = renderInput({ droppable, choose: 'prompt' });
    const pane = view.container.querySelector('.text-or-file-input')!;
    if (droppable) dropOn(textArea()!, [FILE]);
    else fireEvent.drop(textArea()!, { dataTransfer: { types: ['Files'], files: [FILE] } });
    expect(onFiles).toHaveBeenCalledTimes(taken);
    expect(pane.hasAttribute('data-dragging')).toBe(false);
  });

  it('shows a replacement for the text area, which the title then does not label', () => {
    renderInput({ textReplacement: <pre>too long</pre> });
    expect(textArea()).toBeNull();
    expect(screen.getByText('too long')).toBeTruthy();
    expect(screen.getByText('Text').tagName).not.toBe('LABEL');
  });
});
