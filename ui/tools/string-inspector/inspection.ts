// Everything the view shows for one text, worked out in one go (on the page for
// short texts, in the inspector's worker for long ones).
import { characterTable, type CharacterTable } from './characterTable';
import { normalizationForms, spellingVariants, type NormalForm, type SpellingVariants } from './normalization';
import { textStatistics, type TextStatistics } from './textStatistics';

export interface Inspection {
  statistics: TextStatistics;
  table: CharacterTable;
  /** The forms without their text: a long text's four forms would cost the page a long task to receive; Copy makes the form again. */
  forms: Omit<NormalForm, 'value'>[];
  variants: SpellingVariants;
}

export function inspect(text: string): Inspection {
  return {
    statistics: textStatistics(text),
    table: characterTable(text),
    forms: normalizationForms(text).map(({ value: _value, ...counts }) => counts),
    variants: spellingVariants(text),
  };
}
