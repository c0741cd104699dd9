import type { FaqItem } from '../../widgets';

export const COMPRESSION_FAQ: readonly FaqItem[] = [
  {
    q: 'Which input can I decompress?',
    a: 'Paste Base64 (standard or URL-safe, with or without padding) or hex, or open a .gz file. The tool reads the magic bytes and shows the format it found: 1f 8b is GZIP and 78 xx is zlib. Data without a header is read as raw deflate.',
  },
  {
    q: 'How do I read a Helm release?',
    a: 'Helm stores each release as GZIP data in Base64. Paste the release field from the Secret. Kubernetes Secret data adds a second layer of Base64, and the tool removes both layers.',
  },
  {
    q: 'What if the output is not text?',
    a: 'The tool shows the first 4 KB as hex. Use Save file to get all the bytes.',
  },
  {
    q: 'Why is the compressed output bigger than my text?',
    a: 'GZIP adds an 18-byte header and trailer, and Base64 adds about 33%. Short text often grows. Compression pays off on longer text with repeated parts, such as JSON or logs.',
  },
  {
    q: 'Is there a size limit?',
    a: 'Decompression stops at 50 MB of output. A small, crafted file can expand to gigabytes, and the limit keeps the app responsive.',
  },
  {
    q: 'Is my data uploaded?',
    a: 'No. The tool uses the compression built into the app, on your device.',
  },
];
