import type { FaqItem } from '../../widgets';

export const IMAGE_METADATA_FAQ: FaqItem[] = [
  {
    q: 'Which metadata does the tool find?',
    a: 'It reads EXIF (camera, dates, GPS position, software), XMP (including the IPTC digital source type that marks AI images), C2PA Content Credentials, IPTC captions and credits, JPEG comments, and PNG text chunks. PNG text chunks often hold Stable Diffusion, ComfyUI, or NovelAI prompts and workflows.',
  },
  {
    q: 'What is the difference between Preserve original quality and re-encoding?',
    a: 'With Preserve original quality on, the tool removes the metadata blocks and copies the compressed image data unchanged. The pixels and the format stay the same. When it is off, the tool decodes the image and encodes new pixels in the format you choose. The new file has no metadata, and the image is turned upright. The new file no longer matches the original byte for byte, so exact-hash lookups do not find it.',
  },
  {
    q: 'Does cleaning remove AI watermarks?',
    a: 'No. Some AI tools hide an invisible watermark in the pixels, for example Google SynthID or Meta Stable Signature. Metadata removal does not touch the pixels, and re-encoding does not reliably remove these watermarks or defeat reverse image search. The image looks the same after cleaning.',
  },
  {
    q: 'Why can a cleaned image show rotated?',
    a: 'Phones often store the photo sideways and add an EXIF orientation tag. If you remove that tag, some apps show the photo sideways. Turn on Keep orientation to keep only that tag, or turn off Preserve original quality so that the tool writes upright pixels.',
  },
  {
    q: 'Can I share AI images without a label after cleaning?',
    a: 'Removing metadata does not change where an image came from. Many platforms have their own AI-disclosure rules, and you must follow them. Images stay on your device during cleaning. Nothing is uploaded.',
  },
];
