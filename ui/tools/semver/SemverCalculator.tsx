import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { ChoiceTabs, FormCard, ToolFaq, ToolForm, useDebouncedValue } from '../../widgets';
import { CALCULATOR_TASK, type CalculatorInput } from './calculator';
import { DEFAULTS, ECOSYSTEMS, ecosystemOf, rangeAfterSwitch, type EcosystemId } from './ecosystems';
import { SEMVER_FAQ } from './faq';
import { CompareCard } from './CompareCard';
import { RangeExplanation } from './RangeExplanation';
import { VersionResults } from './VersionResults';
import './semver.css';

const TABS = ECOSYSTEMS.map((ecosystem) => ({ value: ecosystem.id, label: ecosystem.label }));

export function SemverCalculator() {
  const [ecosystem, setEcosystem] = useState<EcosystemId>(DEFAULTS.ecosystem);
  const [range, setRange] = useState(DEFAULTS.range);
  const [versions, setVersions] = useState(DEFAULTS.versions);
  const [first, setFirst] = useState(DEFAULTS.first);
  const [second, setSecond] = useState(DEFAULTS.second);
  const [preid, setPreid] = useState(DEFAULTS.preid);
  const debouncedRange = useDebouncedValue(range);
  const debouncedVersions = useDebouncedValue(versions);
  const debouncedFirst = useDebouncedValue(first);
  const debouncedSecond = useDebouncedValue(second);
  const rangeId = useId();
  const versionsId = useId();
  const current = ecosystemOf(ecosystem);

  const input = useMemo<CalculatorInput>(
    () => ({
      ecosystem,
      range: debouncedRange,
      versions: debouncedVersions,
      first: debouncedFirst,
      second: debouncedSecond,
      preid,
    }),
    [ecosystem, debouncedRange, debouncedVersions, debouncedFirst, debouncedSecond, preid],
  );
  const { value, failure } = useCoreTask(input, CALCULATOR_TASK);
  const check = value?.check;

  const switchTo = (next: EcosystemId) => {
    setRange((text) => rangeAfterSwitch(text, next));
    setEcosystem(next);
  };

  return (
    <ToolForm
      title="Semver Calculator"
      status={failure || check?.rangeError ? 'Invalid input' : 'Ready'}
      help={<ToolFaq items={SEMVER_FAQ} />}
    >
      <FormCard
        title="Version Range"
        description="Check which versions a range allows. Each package manager reads ranges differently, so pick yours first."
      >
        <ChoiceTabs label="Package manager" choices={TABS} value={ecosystem} onChange={switchTo} />
        <div className="semver-field">
          <label htmlFor={rangeId}>Range</label>
          <div className="semver-range-row">
            <input
              id={rangeId}
              className="semver-input"
              value={range}
              spellCheck={false}
              autoComplete="off"
              placeholder="e.g., ^1.2 || ~2.0"
              aria-invalid={check?.rangeError ? true : undefined}
              onChange={(event) => setRange(event.target.value)}
            />
            <select
              aria-label="Examples"
              className="semver-examples"
              value=""
              onChange={(event) => event.target.value && setRange(event.target.value)}
            >
              <option value="">Examples</option>
              {current.examples.map((example) => (
                <option key={example.label} value={example.range}>
                  {example.label}
                </option>
              ))}
            </select>
          </div>
        </div>
        {failure ? (
          <p className="semver-error" role="alert">
            {failure}
          </p>
        ) : (
          check && <RangeExplanation report={check} />
        )}
      </FormCard>
      <FormCard title="Versions" description="Enter one version per line. Each one is checked against the range as you type.">
        <label htmlFor={versionsId} className="semver-label">
          Versions
        </label>
        <textarea
          id={versionsId}
          className="semver-input semver-versions"
          value={versions}
          spellCheck={false}
          rows={7}
          placeholder={'1.2.0\n1.4.2\n2.0.0'}
          onChange={(event) => setVersions(event.target.value)}
        />
        {check && <VersionResults report={check} />}
      </FormCard>
      <CompareCard
        ecosystem={current}
        first={first}
        second={second}
        preid={preid}
        onFirst={setFirst}
        onSecond={setSecond}
        onPreid={setPreid}
        compare={value?.compare}
        next={value?.next ?? []}
      />
    </ToolForm>
  );
}
