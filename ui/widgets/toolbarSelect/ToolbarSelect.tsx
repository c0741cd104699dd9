export interface ToolbarChoice<T extends string | number> {
  value: T;
  label: string;
  /** Shown but not choosable: a placeholder such as "Choose…". */
  disabled?: boolean;
}

/**
 * A choice among `choices` in a tool's toolbar, named by `label`, typed by the choices'
 * values: a number comes back as the number it was, not as the option's text.
 */
export function ToolbarSelect<T extends string | number>({
  label,
  value,
  choices,
  onChange,
}: {
  label: string;
  value: T;
  choices: readonly ToolbarChoice<T>[];
  onChange: (value: T) => void;
}) {
  const choose = (text: string) => {
    const chosen = choices.find((choice) => String(choice.value) === text);
    if (chosen) onChange(chosen.value);
  };
  return (
    <select className="toolbar-field-select" aria-label={label} value={value} onChange={(event) => choose(event.target.value)}>
      {choices.map((choice) => (
        <option key={choice.value} value={choice.value} disabled={choice.disabled}>
          {choice.label}
        </option>
      ))}
    </select>
  );
}
