import type { FaqItem } from '../../widgets';

export const CHMOD_FAQ: readonly FaqItem[] = [
  {
    q: 'What do the octal digits mean?',
    a: 'Each digit is the sum of read (4), write (2) and execute (1) for one class: owner, group, then others. An optional fourth digit in front holds the special bits: setuid (4), setgid (2) and sticky (1), so 4755 is 755 with setuid.',
  },
  {
    q: 'What do s, S, t, and T mean in ls -l output?',
    a: 'They show a special bit in the execute position: s for setuid (owner) or setgid (group), t for sticky (others). Lower case means execute is set as well; capital S or T means the special bit is set without execute.',
  },
  {
    q: 'What does +x do without u, g, o, or a?',
    a: 'This tool reads it as a+x and adds execute for everyone. Real chmod also skips the bits that the umask blocks.',
  },
  {
    q: 'What is the difference between x and X?',
    a: 'x always sets execute. X sets it only for a directory or a file that already has an execute bit, so chmod -R u=rwX,go=rX dir makes directories enterable without making every file executable.',
  },
  {
    q: 'How does the umask set the default mode?',
    a: 'New files start from 666 and new directories from 777; the bits set in the umask are removed. A umask of 022 gives files 644 and directories 755.',
  },
];
