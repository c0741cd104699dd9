import { CopyButton } from '../../widgets';
import { countedWord } from '../../lib/countedWord';
import type { NormalForm, SpellingVariants } from './normalization';
import { LINE_ENDING_LABELS, type TextStatistics } from './textStatistics';

export function StatisticsRows({ statistics }: { statistics: TextStatistics }) {
  const rows: [string, string][] = [
    ['Characters', statistics.graphemes.toLocaleString()],
    ['UTF-16 units', statistics.codeUnits.toLocaleString()],
    ['Code points', statistics.codePoints.toLocaleString()],
    ['UTF-8 bytes', statistics.bytes.toLocaleString()],
    ['Words', statistics.words.toLocaleString()],
    ['Lines', statistics.lines.toLocaleString()],
    ['Sentences', statistics.sentences.toLocaleString()],
    ['Whitespace', statistics.whitespace.toLocaleString()],
    [
      'Longest line',
      `${countedWord(statistics.longestLine ?? 0, 'character')} (line ${(statistics.longestLineNumber ?? 1).toLocaleString()})`,
    ],
    ['Line endings', LINE_ENDING_LABELS[statistics.lineEnding]],
  ];
  return (
    <dl className="inspector-rows" aria-label="Statistics">
      {rows.map(([term, value]) => (
        <div key={term} className="inspector-row">
          <dt>{term}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

export function NormalizationRows({
  text,
  forms,
  variants,
}: {
  text: string;
  forms: Omit<NormalForm, 'value'>[];
  variants: SpellingVariants;
}) {
  return (
    <section className="inspector-section" aria-label="Normalization">
      <h3>Normalization</h3>
      {variants.truncated && (
        <p className="inspector-note">
          The check for characters written in more than one way covered only the first {variants.checked.toLocaleString()}{' '}
          characters.
        </p>
      )}
      <dl className="inspector-rows">
        {forms.map((form) => (
          <div key={form.form} className="inspector-row">
            <dt>{form.form}</dt>
            <dd>
              {form.same ? 'Same as input' : 'Differs from input'}
              {` · ${countedWord(form.codePoints, 'code point')}, ${countedWord(form.codeUnits, 'UTF-16 unit')}, ${countedWord(form.bytes, 'byte')}`}
              <CopyButton value={() => text.normalize(form.form)} iconOnly accessibleName={`Copy ${form.form}`} />
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
