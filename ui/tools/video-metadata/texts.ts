// The Video Metadata Cleaner's own words.
import { formatByteSize } from '../../lib/byteSize';
import { itemCount } from '../../lib/metadata';
import type { VideoFormat } from './videoMetadataCore';

export const ACCEPTED_TYPES =
  'video/mp4,video/quicktime,video/x-m4v,video/3gpp,video/3gpp2,video/x-matroska,video/webm,.mp4,.mov,.qt,.m4v,.3gp,.3g2,.mkv,.webm';
export const SIZE_LIMIT = 2147483648;

export const FORMAT_NAMES: Record<VideoFormat, string> = {
  mp4: 'MP4',
  mov: 'MOV',
  m4v: 'M4V',
  '3gp': '3GP',
  mkv: 'MKV',
  webm: 'WebM',
};
export const MEDIA_TYPES: Record<VideoFormat, string> = {
  mp4: 'video/mp4',
  mov: 'video/quicktime',
  m4v: 'video/x-m4v',
  '3gp': 'video/3gpp',
  mkv: 'video/x-matroska',
  webm: 'video/webm',
};

export const READ_FAILED = 'Could not read the video.';
export const SAVE_FAILED = 'Could not save the clean copy.';
export const LOCAL_NOTE = 'The video is read on this device. It is not uploaded.';
export const NO_METADATA = 'This video has no metadata that this tool can remove.';

export const tooLarge = (size: number) => `The file is ${formatByteSize(size)}. This tool opens videos up to 2.00 GB.`;

export function savedNotice(removed: number, warnings: readonly string[], left: readonly string[]): string {
  if (warnings.length > 0)
    return `Removed ${itemCount(removed)}. The scan is incomplete; metadata may remain in the clean copy. ${warnings.join(' ')}`;
  if (left.length > 0) return `The clean copy still has ${itemCount(left.length)}: ${left.join(', ')}.`;
  return `Removed ${itemCount(removed)}. The clean copy has no metadata left to remove. The audio and video data did not change.`;
}

export function statusText(busy: boolean, format: VideoFormat | null, size: number, removable: number, ai: boolean, location: boolean) {
  if (busy) return 'Reading the video';
  if (!format) return 'Ready';
  return `${FORMAT_NAMES[format]} · ${formatByteSize(size)} · ${itemCount(removable)} to remove${ai ? ' · AI labels found' : ''}${location ? ' · Location found' : ''}`;
}
