import type { FaqItem } from '../../widgets';

export const BCRYPT_FAQ: readonly FaqItem[] = [
  {
    q: 'What is bcrypt?',
    a: "Bcrypt is a password hashing function designed to be computationally intensive. It's commonly used for securely storing passwords in databases.",
  },
  {
    q: 'How many rounds should I use?',
    a: '12 rounds is the recommended minimum for production use. More rounds increase security but also processing time. Choose based on your security requirements.',
  },
  {
    q: 'Is this tool secure?',
    a: 'All processing happens in your browser using the bcryptjs library. No data is sent to any servers or stored anywhere.',
  },
  {
    q: 'Can I use this in production?',
    a: 'This tool is primarily for testing and learning. For production use, implement bcrypt directly in your application using a trusted library.',
  },
];
