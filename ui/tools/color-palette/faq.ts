import type { FaqItem } from '../../widgets';

export const COLOR_FAQ: readonly FaqItem[] = [
  {
    q: 'Which color formats can I enter?',
    a: 'Hex with 3, 4, 6 or 8 digits, rgb(), rgba(), hsl(), hsla(), hwb(), oklch(), oklab(), the CSS color names and transparent. Both the comma and the space forms work, with an optional alpha after a slash.',
  },
  {
    q: 'Why does the tool show OKLCH?',
    a: 'OKLCH describes lightness, chroma and hue the way people see them, so equal steps look equal. Colors outside sRGB are clipped to the nearest sRGB channel values.',
  },
  { q: 'Why is there no CMYK?', a: 'CMYK values depend on the printer, the paper and the ink, so no single conversion is right. Ask your print shop for their profile.' },
  { q: 'How does the tool handle alpha?', a: 'Every notation shows the alpha except HSV. The HEX row adds two digits for the alpha when the color is translucent.' },
  {
    q: 'How does the contrast checker handle transparent colors?',
    a: 'It blends the foreground over the background and treats the background as opaque, then checks the blended pair.',
  },
  {
    q: 'How does the color blindness simulator work?',
    a: 'It uses the model of Machado, Oliveira and Fernandes (2009) for protan, deutan and tritan vision, and a luminance mix for achromatopsia, applied in linear RGB.',
  },
  { q: 'What does the severity slider change?', a: 'Below 100% the simulator shows the milder anomaly forms. 100% shows the full forms, and 0% applies no simulation.' },
  {
    q: 'When does the tool say that two colors look alike?',
    a: 'When their distance in OKLab (ΔE) is below 6. A ΔE of about 2 is the smallest visible difference; below 6 colors are hard to tell apart in small marks.',
  },
  {
    q: 'Why does the contrast stay almost the same for achromatopsia?',
    a: 'Achromatopsia keeps the luminance of a color and removes its hue, and contrast depends on luminance.',
  },
  {
    q: 'Does the simulated image leave my device?',
    a: 'No. The image is read and simulated on this device, scaled to at most 1600 pixels on the longer side.',
  },
];
