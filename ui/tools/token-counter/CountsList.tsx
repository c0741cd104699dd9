import { ESTIMATE_MODELS, type Estimate, type EstimateModelId, type TextStatistics } from '../../lib/tokens';
import { ResultList } from '../../widgets';
import { COUNTING, estimateText } from './texts';

interface CountsListProps {
  count: number | null;
  statistics: TextStatistics | null;
  estimates: Record<EstimateModelId, Estimate> | null;
}

/** The exact count, the plain statistics and the other model families' estimates. */
export function CountsList({ count, statistics, estimates }: CountsListProps) {
  const number = (value: number | undefined) => (value === undefined ? '' : value.toLocaleString());
  return (
    <>
      <ResultList
        label="Counts"
        labelWidth={130}
        rows={[
          {
            label: 'OpenAI tokens',
            value: statistics && count === null ? COUNTING : number(count ?? undefined),
            extra: <span className="token-note">Exact, o200k_base</span>,
          },
          { label: 'Characters', value: number(statistics?.characters) },
          { label: 'Words', value: number(statistics?.words) },
          { label: 'Lines', value: number(statistics?.lines) },
          { label: 'UTF-8 bytes', value: number(statistics?.bytes) },
        ]}
      />
      <h3 className="token-heading">Other models</h3>
      <ResultList
        label="Other models"
        labelWidth={130}
        rows={ESTIMATE_MODELS.map((model) => {
          const waiting = statistics !== null && model.id !== 'rule' && count === null;
          const value = estimates ? estimates[model.id] : null;
          return {
            label: model.label,
            value: waiting ? COUNTING : value ? estimateText(value) : '',
            extra: <span className="token-note">≈ estimate</span>,
          };
        })}
      />
    </>
  );
}
