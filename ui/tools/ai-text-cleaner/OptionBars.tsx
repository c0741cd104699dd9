// The cleaner's two toolbars: the everyday options, then dashes and Markdown.
import { OptionSwitch, Segmented, type SegmentedChoice } from '../../widgets';
import type { CleanOptions, EmDashStyle } from './options';

type Flag = Exclude<keyof CleanOptions, 'emDashStyle'>;

const MAIN_SWITCHES: readonly [Flag, string][] = [
  ['invisible', 'Remove invisible characters'],
  ['spaces', 'Normalize spaces'],
  ['quotes', 'Straighten quotes'],
  ['ellipsis', 'Expand ellipses'],
  ['citations', 'Remove citations'],
  ['whitespace', 'Trim whitespace'],
];

const EM_DASH_STYLES: readonly SegmentedChoice<EmDashStyle>[] = [
  { value: 'spaced', label: 'Em dash as “ - ”' },
  { value: 'double', label: 'Em dash as “--”' },
];

interface BarProps {
  options: CleanOptions;
  onChange: (options: CleanOptions) => void;
}

export function MainOptions({ options, onChange }: BarProps) {
  return (
    <div className="cleaner-options cleaner-options-main">
      {MAIN_SWITCHES.map(([key, label]) => (
        <OptionSwitch key={key} label={label} checked={options[key]} onCheckedChange={(on) => onChange({ ...options, [key]: on })} />
      ))}
    </div>
  );
}

export function DashAndMarkdownOptions({ options, onChange }: BarProps) {
  const set = (change: Partial<CleanOptions>) => onChange({ ...options, ...change });
  return (
    <div className="cleaner-options">
      <OptionSwitch label="Replace dashes" checked={options.dashes} onCheckedChange={(dashes) => set({ dashes })} />
      {/* A disabled field set disables the choice's buttons while dashes are off. */}
      <fieldset className="cleaner-choice" disabled={!options.dashes}>
        <Segmented
          label="Em dash replacement"
          choices={EM_DASH_STYLES}
          value={options.emDashStyle}
          onChange={(emDashStyle) => set({ emDashStyle })}
        />
      </fieldset>
      <OptionSwitch label="Remove Markdown" checked={options.markdown} onCheckedChange={(markdown) => set({ markdown })} />
      <OptionSwitch
        label="Remove list markers"
        checked={options.markdownLists}
        disabled={!options.markdown}
        onCheckedChange={(markdownLists) => set({ markdownLists })}
      />
    </div>
  );
}
