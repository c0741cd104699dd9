/** The application mark: a rounded square with a small grid of tool cells. */
export function BrandMark() {
  return (
    <svg className="brand-mark" width="24" height="24" viewBox="0 0 24 24" aria-hidden="true">
      <rect x="1" y="1" width="22" height="22" rx="6" fill="var(--accent)" />
      <rect x="6" y="6" width="5" height="5" rx="1.5" fill="var(--accent-text)" />
      <rect x="13" y="6" width="5" height="5" rx="1.5" fill="var(--accent-text)" opacity="0.7" />
      <rect x="6" y="13" width="5" height="5" rx="1.5" fill="var(--accent-text)" opacity="0.7" />
      <rect x="13" y="13" width="5" height="5" rx="1.5" fill="var(--accent-text)" />
    </svg>
  );
}
