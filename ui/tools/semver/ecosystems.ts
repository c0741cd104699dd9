// The four ecosystems in tab order, their examples and the tool's starting values.
export type EcosystemId = 'npm' | 'cargo' | 'composer' | 'python';

export interface Example {
  label: string;
  range: string;
}

export interface Ecosystem {
  id: EcosystemId;
  label: string;
  /** Its number in the core's bindings. */
  core: number;
  examples: readonly Example[];
}

export const ECOSYSTEMS: readonly Ecosystem[] = [
  {
    id: 'npm',
    label: 'npm',
    core: 0,
    examples: [
      { label: 'Caret or tilde', range: '^1.2 || ~2.0' },
      { label: 'Caret below 1.0', range: '^0.3.1' },
      { label: 'Hyphen range', range: '1.2.3 - 2.3' },
      { label: 'Pre-release', range: '>=2.0.0-beta.2 <2.0.0' },
    ],
  },
  {
    id: 'cargo',
    label: 'Cargo',
    core: 1,
    examples: [
      { label: 'Default (caret)', range: '1.2' },
      { label: 'Comma means AND', range: '>=1.2, <1.5' },
      { label: 'Tilde', range: '~0.3.1' },
      { label: 'Exact', range: '=1.2.3' },
    ],
  },
  {
    id: 'composer',
    label: 'Composer',
    core: 2,
    examples: [
      { label: 'Caret or caret', range: '^1.2 || ^2.0' },
      { label: 'Tilde', range: '~1.2' },
      { label: 'Beta allowed', range: '^2.0@beta' },
      { label: 'Hyphen range', range: '1.0 - 2.0' },
    ],
  },
  {
    id: 'python',
    label: 'Python (PEP 440)',
    core: 3,
    examples: [
      { label: 'Compatible release', range: '~=1.4.2' },
      { label: 'Prefix match', range: '==1.4.*' },
      { label: 'Bounds', range: '>=1.2, <2, !=1.5.0' },
      { label: 'Pre-release', range: '>=2.0b1' },
    ],
  },
];

export function ecosystemOf(id: EcosystemId): Ecosystem {
  return ECOSYSTEMS.find((ecosystem) => ecosystem.id === id) ?? ECOSYSTEMS[0];
}

/** Switching keeps a range the user wrote, but swaps an example for the new ecosystem's first. */
export function rangeAfterSwitch(range: string, next: EcosystemId): string {
  const isExample = ECOSYSTEMS.some((ecosystem) => ecosystem.examples.some((example) => example.range === range));
  return isExample ? ecosystemOf(next).examples[0].range : range;
}

export const DEFAULTS = {
  ecosystem: 'npm' as EcosystemId,
  range: '^1.2 || ~2.0',
  versions: ['1.1.9', '1.2.0', '1.4.2', '1.9.0-beta.1', '2.0.0', '2.0.5', '2.1.0'].join('\n'),
  first: '2.0.0-beta.11',
  second: '2.0.0-rc.1',
  preid: 'rc',
};
