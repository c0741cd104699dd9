import type { FaqItem } from '../../widgets';

export const EMAIL_HEADERS_FAQ: readonly FaqItem[] = [
  {
    q: 'How do I get the headers of a message?',
    a: 'In Gmail, open the message, open the More menu, and select Show original. In Outlook, open the message and select File, then Properties, and copy Internet headers. In Apple Mail, select View, then Message, then All Headers. You can also open a .eml or .msg file.',
  },
  {
    q: 'In which order are the hops?',
    a: 'Each server adds a Received header above the ones before it. The tool reverses them, so hop 1 is the server that sent the message first and the last hop is the server that delivered it.',
  },
  {
    q: 'How is the delay calculated?',
    a: 'The delay of a hop is the time in its Received header minus the time of the hop before it. The first hop is compared with the Date header. Server clocks can be wrong, so a small or negative delay is not exact.',
  },
  {
    q: 'Can I trust the SPF, DKIM, and DMARC results?',
    a: 'Trust the results that your own mail server wrote. They are in the top Authentication-Results header, and the tool shows them first. A sender can add false Authentication-Results headers lower in the message.',
  },
  {
    q: 'Is anything sent over the network?',
    a: 'No. The tool reads the headers on this device and does no DNS lookups. The results come from the headers that the servers wrote when they received the message.',
  },
];
