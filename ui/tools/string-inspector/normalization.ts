// The four normal forms of a text, and the characters it writes in more than one way.
import { codePointAt, hexCode, isAscii, measure } from './codePoints';

export type FormName = 'NFC' | 'NFD' | 'NFKC' | 'NFKD';

export interface NormalForm {
  form: FormName;
  value: string;
  same: boolean;
  codePoints: number;
  codeUnits: number;
  bytes: number;
}

export const FORMS: FormName[] = ['NFC', 'NFD', 'NFKC', 'NFKD'];

export function normalizationForms(text: string): NormalForm[] {
  // ASCII is the same in every form: nothing to compute.
  const ascii = isAscii(text);
  const inputMeasure = ascii ? { codePoints: text.length, bytes: text.length } : null;
  return FORMS.map((form) => {
    const value = ascii ? text : text.normalize(form);
    const same = value === text;
    return { form, value, same, codeUnits: value.length, ...(inputMeasure ?? measure(value)) };
  });
}

export interface SpellingVariant {
  nfc: string;
  spellings: string[][];
}

export interface SpellingVariants {
  variants: SpellingVariant[];
  checked: number;
  truncated: boolean;
}

export const VARIANT_LIMIT = 200_000;

export function spellingVariants(text: string, limit = VARIANT_LIMIT): SpellingVariants {
  const truncated = text.length > limit;
  let checked = text.length;
  if (truncated) {
    checked = limit;
    // Never split a surrogate pair at the cut.
    const last = text.charCodeAt(limit - 1);
    const next = text.charCodeAt(limit);
    if (last >= 0xd800 && last <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) checked--;
  }
  const examined = truncated ? text.slice(0, checked) : text;
  if (isAscii(examined)) return { variants: [], checked, truncated };

  const clusters = [...new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(examined)];
  // The last cluster of a cut text may be missing its marks.
  if (truncated) clusters.pop();
  const groups = new Map<string, string[]>();
  for (const { segment } of clusters) {
    if (isAscii(segment)) continue;
    const nfc = segment.normalize('NFC');
    const spellings = groups.get(nfc);
    if (!spellings) groups.set(nfc, [segment]);
    else if (!spellings.includes(segment)) spellings.push(segment);
  }
  const variants: SpellingVariant[] = [];
  for (const [nfc, spellings] of groups) {
    if (spellings.length > 1) variants.push({ nfc, spellings: spellings.map(codesOf) });
  }
  return { variants, checked, truncated };
}

function codesOf(text: string): string[] {
  const codes: string[] = [];
  for (let i = 0; i < text.length; i++) {
    const code = codePointAt(text, i);
    if (code > 0xffff) i++;
    codes.push(hexCode(code));
  }
  return codes;
}
