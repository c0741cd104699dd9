import type { FaqItem } from '../../widgets';

export const SEMVER_FAQ: readonly FaqItem[] = [
  {
    q: 'Why does the same range mean different things in each package manager?',
    a: 'Each tool has its own rules. A bare `1.2` is `^1.2` in Cargo, `1.2.x` in npm, and exactly 1.2.0 in Composer. Python needs an operator, such as `==1.2`. Pick the package manager first.',
  },
  {
    q: 'What do ^ and ~ allow?',
    a: 'A caret allows changes that keep the left-most non-zero number. So `^1.2.3` allows up to 2.0.0, and `^0.3.1` allows up to 0.4.0. In npm and Cargo, `~1.2.3` allows up to 1.3.0. In Composer, `~1.2` allows up to 2.0.0, because the last number given can change.',
  },
  {
    q: 'How do I join comparators?',
    a: 'npm: a space means AND, and `||` means OR. Cargo: a comma means AND, and there is no OR. Composer: a space or a comma means AND, and `||` means OR. Python: a comma means AND, and there is no OR.',
  },
  {
    q: 'When does a pre-release match?',
    a: 'npm and Cargo match a pre-release such as 1.3.0-beta.1 only when a comparator names a pre-release of 1.3.0. Composer matches it inside the bounds, but installs it only when minimum-stability or a flag such as `@beta` allows it. Python matches it only with `pip --pre`, or when a specifier names a pre-release.',
  },
  {
    q: 'What do -0 and -dev mean in the normalized range?',
    a: 'npm writes `<2.0.0-0` to exclude the pre-releases of 2.0.0. Composer adds `-dev`, its lowest stability, so `>=1.2.0.0-dev` includes 1.2.0 pre-releases and `<2.0.0.0-dev` excludes 2.0.0 pre-releases.',
  },
  {
    q: 'How are versions ordered?',
    a: 'npm and Cargo follow SemVer 2.0. A pre-release comes before its release, and build metadata does not count. Composer orders dev, alpha, beta, RC, stable, then patch. Python orders dev, a, b, rc, the final release, then post.',
  },
  {
    q: 'Which rules does this tool follow?',
    a: 'npm uses the semver package that npm itself uses. Cargo follows the Rust semver crate, and Composer follows composer/semver. Python follows PEP 440 as the packaging library implements it. Branch names such as `dev-main` are not supported.',
  },
];
