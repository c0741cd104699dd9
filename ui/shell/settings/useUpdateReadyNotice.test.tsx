// @vitest-environment jsdom
import { renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { UpdateState } from '../../bridge/updateState';

const show = vi.hoisted(() => vi.fn());
vi.mock('../../widgets/notifications', () => ({
  notifications: { show, success: vi.fn(), error: vi.fn(), dismissAll: vi.fn() },
}));

import { useUpdateReadyNotice } from './useUpdateReadyNotice';

describe('the update-ready notification', () => {
  it('is shown once per downloaded version in a run', () => {
    const view = renderHook((state: UpdateState) => useUpdateReadyNotice(state), {
      initialProps: { status: 'downloading', version: '2.1.0', progress: 90 },
    });
    expect(show).not.toHaveBeenCalled();
    view.rerender({ status: 'downloaded', version: '2.1.0' });
    view.rerender({ status: 'checking' });
    view.rerender({ status: 'downloaded', version: '2.1.0' });
    expect(show).toHaveBeenCalledTimes(1);
    const [text, options] = show.mock.calls[0];
    expect(text).toBe('Brambix 2.1.0 is ready');
    expect(options).toMatchObject({
      id: 'update-ready',
      description: 'It installs when you quit Brambix.',
      duration: 20000,
      action: { label: 'Restart now' },
    });
    view.rerender({ status: 'downloaded', version: '2.2.0' });
    expect(show).toHaveBeenCalledTimes(2);
  });
});
