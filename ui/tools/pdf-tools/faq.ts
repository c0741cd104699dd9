import type { FaqItem } from '../../widgets';

export const PDF_TOOLS_FAQ: readonly FaqItem[] = [
  {
    q: 'Are my files uploaded?',
    a: 'No. Every file is read, assembled and rendered on this device; nothing you add leaves it.',
  },
  {
    q: 'How do I merge, split, or extract pages?',
    a: 'Add several files to merge them, then Save PDF writes one file with every page in the Pages pane. Split pages writes one PDF per page, packed in a .zip. To extract pages, select them first: every action then uses only the selected pages.',
  },
  {
    q: 'How do I select a range of pages?',
    a: 'Click thumbnails to select them one by one, or type page numbers in the Select field, such as 1-3, 5, 8- (8 to the last page) or -3 (the first three), and press Enter. The numbers are positions in the Pages pane, not page numbers of the source files.',
  },
  {
    q: 'Does the new PDF keep the metadata of the source files?',
    a: 'No. The new document carries no title, author, subject, keywords, producer or creator from the sources. The pages themselves keep their text, images, links and form fields.',
  },
  {
    q: 'Which images can I add?',
    a: 'JPEG and PNG images go in unchanged, other image types your system can open become PNG, and sideways photos from phones are turned upright. An image page fits the image, or an A4 or Letter page with margins.',
  },
  {
    q: 'Why does a PDF not open?',
    a: 'A file must be a PDF (it starts with %PDF) that is not damaged. Password-protected PDFs cannot be opened: remove the password in a PDF reader first.',
  },
];
