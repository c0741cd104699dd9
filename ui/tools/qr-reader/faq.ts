import type { FaqItem } from '../../widgets';

export const READER_FAQ: readonly FaqItem[] = [
  { q: 'How do I add an image?', a: 'Click Open image, drop an image file on the image pane, or paste a screenshot with Cmd+V or Ctrl+V.' },
  {
    q: 'Why is no QR code found?',
    a: 'The code can be too small, blurred, cut off or low in contrast. Crop the image close to the code and keep the white border around it. Light codes on dark backgrounds are tried too.',
  },
  {
    q: 'Which payload types does the tool recognize?',
    a: 'Web links, Wi-Fi settings with the network name, security and password, email, phone numbers and SMS. Anything else is shown as plain text.',
  },
  { q: 'Can it read more than one code in an image?', a: 'No. The tool reads one code per image. Crop the image to the code you want.' },
  { q: 'Is my image uploaded?', a: 'No. The image is decoded on this device and nothing leaves the app.' },
];
