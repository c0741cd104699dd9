export interface Figure {
  label: string;
  value: string;
  hint: string;
}

/** A row of labelled figures, each with a hint under its value. */
export function Figures({ figures }: { figures: readonly Figure[] }) {
  return (
    <dl className="image-figures">
      {figures.map((figure) => (
        <div key={figure.label} className="image-figure">
          <dt>{figure.label}</dt>
          <dd>
            <span className="image-figure-value">{figure.value}</span>
            <span className="image-figure-hint">{figure.hint}</span>
          </dd>
        </div>
      ))}
    </dl>
  );
}
