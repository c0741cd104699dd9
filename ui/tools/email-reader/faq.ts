import type { FaqItem } from '../../widgets';

export const EMAIL_READER_FAQ: readonly FaqItem[] = [
  {
    q: 'Is my email uploaded?',
    a: 'No. The tool reads the file on this device. Nothing is sent over the network, and the HTML preview blocks every network request.',
  },
  {
    q: 'Which files can I open?',
    a: 'Standard .eml files (RFC 5322 with MIME) and Outlook .msg files. The tool tells them apart by their content, so a renamed file still opens. You can also paste the raw source of a message.',
  },
  {
    q: 'Why are images from the web missing?',
    a: 'Remote images are often tracking pixels that report when you open a message. The preview never loads them. Images attached to the message appear inline.',
  },
  {
    q: 'Why does a .msg file show no headers?',
    a: 'Outlook stores the sender, recipients, and times as properties. It keeps the full transport headers only for messages that arrived over the internet.',
  },
  {
    q: 'Are attachments safe to open?',
    a: 'Saving an attachment writes it to disk exactly as stored. Scan files from an unknown sender before you open them.',
  },
];
