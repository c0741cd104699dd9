import type { FaqItem } from '../../widgets';

export const QR_FAQ: readonly FaqItem[] = [
  {
    q: 'Which content types can I encode?',
    a: 'Text or URL, Wi-Fi network, contact (vCard 3.0), email (mailto), phone (tel), SMS (SMSTO), location (geo) and calendar event (iCalendar). Each form writes the payload text, which the tool shows under the form.',
  },
  {
    q: 'Which error correction level should I use?',
    a: 'Auto uses level M, which recovers about 15% of a damaged code. With a logo, Auto uses level H, which recovers about 30%. If the content does not fit, Auto drops one level. A lower level gives a smaller, simpler code.',
  },
  {
    q: 'Will a code with a logo still scan?',
    a: 'Yes, at level H or Q. The logo covers a square in the center of about a fifth of the width. That hides about 5% of the modules, well inside what level H recovers. Test the code with a phone before you print it.',
  },
  {
    q: 'How are special characters in a Wi-Fi name or password handled?',
    a: 'The tool escapes \\ ; , : and " with a backslash, as the Wi-Fi QR format requires. Phones then read the exact name and password.',
  },
  {
    q: 'Which time zone does an event use?',
    a: 'The event uses floating local time. A phone shows it at the same clock time in any time zone. All-day events use dates only.',
  },
  {
    q: 'Should I save a PNG or an SVG?',
    a: 'Save an SVG for print, such as posters and flyers. It stays sharp at any size. Save a PNG for slides, chat and web pages. The PNG uses the size you choose.',
  },
  { q: 'Is my content sent anywhere?', a: 'No. The code is generated on this device.' },
];
