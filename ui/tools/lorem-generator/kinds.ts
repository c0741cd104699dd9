import type { Choice } from '../../widgets';
import type { Kind } from './loremCore';

export interface KindInfo extends Choice<Kind> {
  singular: string;
  plural: string;
  start: number;
  /** Whether the "Lorem ipsum" start applies. */
  text: boolean;
}

export const KINDS: readonly KindInfo[] = [
  { value: 'paragraphs', label: 'Paragraphs', singular: 'paragraph', plural: 'paragraphs', start: 3, text: true },
  { value: 'sentences', label: 'Sentences', singular: 'sentence', plural: 'sentences', start: 5, text: true },
  { value: 'words', label: 'Words', singular: 'word', plural: 'words', start: 50, text: true },
  { value: 'titles', label: 'Titles', singular: 'title', plural: 'titles', start: 10, text: false },
  { value: 'names', label: 'Names', singular: 'name', plural: 'names', start: 10, text: false },
  { value: 'emails', label: 'Emails', singular: 'email', plural: 'emails', start: 10, text: false },
  { value: 'urls', label: 'URLs', singular: 'URL', plural: 'URLs', start: 10, text: false },
];

export const FORMATS: readonly Choice<'text' | 'json'>[] = [
  { value: 'text', label: 'Text' },
  { value: 'json', label: 'JSON array' },
];
