// Placeholder addresses under the product's own name, kept on a reserved domain until the
// project's real pages exist.
export const BrambixLinks: readonly { label: string; description: string; action: string; href: string }[] = [
  {
    label: 'Website',
    description: 'News, downloads and the list of tools.',
    action: 'Visit Website',
    href: 'https://brambix.example/',
  },
  {
    label: 'Feedback',
    description: 'Report a problem or suggest a tool.',
    action: 'Send Feedback',
    href: 'https://brambix.example/feedback',
  },
];
