// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { ChmodCalculator } = await import('./ChmodCalculator');

afterEach(cleanup);


const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement;
const row = (label: string) => screen.getByText(label).parentElement?.querySelector('code')?.textContent ?? '';
const box = (name: string) => screen.getByRole('checkbox', { name }) as HTMLInputElement;

// The first test also waits for the core to load, which takes a while on a busy machine.
describe('ChmodCalculator', { timeout: 20_000 }, () => {
  it('fills every field from a pasted chmod command and keeps the pasted text', async () => {
    render(<ChmodCalculator />);
    await waitFor(() => expect(field('Octal').value).toBe('755'));
    const pasted = "sudo chmod -R 750 '/srv/app data'";
    fireEvent.change(field('Octal'), { target: { value: pasted } });
    await waitFor(() => expect(field('Symbolic').value).toBe('rwxr-x---'));
    expect(field('Octal').value).toBe(pasted);
    expect(screen.getByText('Read as 750.')).toBeTruthy();
    expect(field('File or directory').value).toBe('/srv/app data');
    expect((screen.getByRole('switch', { name: 'Recursive (-R)' }) as HTMLButtonElement).getAttribute('aria-checked')).toBe('true');
    expect(row('Octal command')).toBe("chmod -R 750 '/srv/app data'");
    expect(row('Symbolic command')).toBe("chmod -R u=rwx,g=rx,o= '/srv/app data'");
    expect(box('Group execute').checked).toBe(true);
    expect(box('Others read').checked).toBe(false);
    expect(screen.getByText('Others has no access.')).toBeTruthy();
  });

  it('applies an expression typed in the Octal field to the same start while it is edited', async () => {
    render(<ChmodCalculator />);
    await waitFor(() => expect(field('Octal').value).toBe('755'));
    fireEvent.click(screen.getByRole('button', { name: /644 Normal file/ }));
    await waitFor(() => expect(field('Octal').value).toBe('644'));
    fireEvent.change(field('Octal'), { target: { value: 'u+x' } });
    await waitFor(() => expect(field('Symbolic').value).toBe('rwxr--r--'));
    fireEvent.change(field('Octal'), { target: { value: 'u+xs' } });
    await waitFor(() => expect(field('Symbolic').value).toBe('rwsr--r--'));
    fireEvent.change(field('Octal'), { target: { value: 'u+x' } });
    await waitFor(() => expect(field('Symbolic').value).toBe('rwxr--r--'));
    fireEvent.change(field('Octal'), { target: { value: '789' } });
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Octal digits go from 0 to 7. "8" is not an octal digit.'));
    expect(field('Symbolic').value).toBe('rwxr--r--');
  });

  it('syncs the other fields from the symbolic field, the check boxes and Apply', async () => {
    render(<ChmodCalculator />);
    await waitFor(() => expect(field('Octal').value).toBe('755'));
    fireEvent.change(field('Symbolic'), { target: { value: 'drwxrwxrwt' } });
    await waitFor(() => expect(field('Octal').value).toBe('1777'));
    expect(field('Symbolic').value).toBe('drwxrwxrwt');
    expect(row('ls -l')).toBe('drwxrwxrwt');
    expect((screen.getByRole('switch', { name: 'Directory' }) as HTMLButtonElement).getAttribute('aria-checked')).toBe('true');
    expect(screen.getByRole('button', { name: /1777 Shared temp directory/ }).getAttribute('aria-pressed')).toBe('true');

    fireEvent.click(box('Sticky'));
    await waitFor(() => expect(field('Symbolic').value).toBe('rwxrwxrwx'));
    expect(field('Octal').value).toBe('777');

    fireEvent.change(field('Expression'), { target: { value: 'go-w' } });
    await waitFor(() => expect(screen.getByText('777 (rwxrwxrwx) becomes 755 (rwxr-xr-x).')).toBeTruthy());
    fireEvent.keyDown(field('Expression'), { key: 'Enter' });
    await waitFor(() => expect(field('Octal').value).toBe('755'));
    expect(field('Expression').value).toBe('go-w');
    await waitFor(() => expect(screen.getByText('755 (rwxr-xr-x) becomes 755 (rwxr-xr-x).')).toBeTruthy());

    fireEvent.change(screen.getByRole('textbox', { name: 'umask' }), { target: { value: '027' } });
    await waitFor(() => expect(row('New files')).toBe('640 (rw-r-----)'));
    expect(row('New directories')).toBe('750 (rwxr-x---)');
    fireEvent.change(screen.getByRole('textbox', { name: 'umask' }), { target: { value: '1022' } });
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('A umask uses only the permission bits. Use 3 digits, such as 022.'));
  });
});
