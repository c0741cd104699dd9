import { NoticeBanner } from '../../widgets';

export function remoteImagesText(count: number, allowed: boolean): string {
  if (allowed) return 'Remote images are loaded.';
  return count === 1 ? '1 remote image is blocked.' : `${count.toLocaleString()} remote images are blocked.`;
}

/** Says how many remote images the document holds and lets the user load or block them. */
export function RemoteImagesNotice({ count, allowed, onChange }: { count: number; allowed: boolean; onChange: (allowed: boolean) => void }) {
  return (
    <NoticeBanner>
      <span className="markdown-notice">
        <span role="status">{remoteImagesText(count, allowed)}</span>
        <button type="button" className="markdown-notice-button" onClick={() => onChange(!allowed)}>
          {allowed ? 'Block images' : 'Load images'}
        </button>
      </span>
    </NoticeBanner>
  );
}
