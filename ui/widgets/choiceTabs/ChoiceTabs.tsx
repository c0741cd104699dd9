import { Segmented, type SegmentedChoice } from '../segmented/Segmented';

export type Choice<T extends string> = SegmentedChoice<T>;

/**
 * A named row of tabs that picks one of a few values. The chosen tab is the only one
 * in the Tab order; arrow keys, Home and End move the choice.
 */
export function ChoiceTabs<T extends string>(props: {
  label: string;
  choices: readonly Choice<T>[];
  value: T;
  onChange: (value: T) => void;
}) {
  return <Segmented {...props} kind="tabs" />;
}
