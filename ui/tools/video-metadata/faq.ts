import type { FaqItem } from '../../widgets';

export const VIDEO_METADATA_FAQ: FaqItem[] = [
  {
    q: 'Which metadata does the tool remove?',
    a: 'It removes C2PA Content Credentials, XMP (including the IPTC digital source type that marks AI video), GPS positions, camera make and model, software and encoder names, titles and comments, and recording dates. It also removes timed metadata tracks, such as GoPro telemetry and iPhone face detection data. In MKV and WebM files it removes tags, cover pictures, and app names.',
  },
  {
    q: 'Does cleaning change the video or the audio?',
    a: 'No. The tool does not re-encode. It overwrites each metadata block in place with empty padding of the same size, so the file size stays the same and every audio and video packet stays byte for byte the same. After cleaning, the tool reads the clean copy again and lists what is left.',
  },
  {
    q: 'Does cleaning remove AI watermarks?',
    a: 'No. Some AI tools hide an invisible watermark in the pixels or the audio, for example Google SynthID in Veo videos. A visible watermark is part of the picture. Metadata removal does not touch the picture or the sound, so these watermarks stay.',
  },
  {
    q: 'Why are some items kept?',
    a: 'Unknown vendor boxes can hold data that some players need, so the tool keeps them. Fonts in MKV files stay when Keep fonts is on, because subtitles need them. Subtitle tracks stay, but some drones and dash cameras store GPS data in them. Remove that track with a video editor if you need to.',
  },
  {
    q: 'Is my video uploaded?',
    a: 'No. The video stays on your device. The tool reads only the parts of the file that hold metadata, so large files open fast. Removing metadata does not change where a video came from. Follow the AI-disclosure rules of the platforms where you share it.',
  },
];
