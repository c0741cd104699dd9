import { CalendarDays, Clock } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { isValidTimeZone, LOCAL_TIME, localTimeZoneName, offeredTimeZones } from '../../lib/time';
import { CopyButton, Disclosure, FormCard, FormMessage, ToolFaq, ToolForm, useDebouncedValue } from '../../widgets';
import { BuilderRow } from './BuilderRow';
import { cronCore, type CronAnalysis, type CronCore } from './cronCore';
import { CRON_EXAMPLES, CRON_FAQ, FIX_EXPRESSION, NEVER_RUNS, unknownPrefixZone } from './faq';
import { FieldTable } from './FieldTable';
import { formatRun, nextRuns, timeUntil, type RunQuery } from './runs';
import '../../widgets/formControls/formControls';
import './cronCalculator.css';

const START = '0 9 * * MON-FRI';
const LOCAL = '';

interface Reading {
  analysis: CronAnalysis;
  core: CronCore;
}

const READ_TASK: CoreTask<string, Reading> = {
  page: (core, line) => ({ analysis: cronCore(core).analyze(line), core: cronCore(core) }),
};

const RUNS_TASK: CoreTask<RunQuery, number[]> = {
  page: (core, query) => nextRuns(cronCore(core), query),
};

export function CronCalculator() {
  const [input, setInput] = useState(START);
  const [zoneChoice, setZoneChoice] = useState(LOCAL);
  const line = useDebouncedValue(input);
  const shown = useCoreTask(line, READ_TASK).value;
  const current = useCoreTask(input, READ_TASK).value;
  const analysis = shown?.analysis;

  const localName = useMemo(() => {
    const name = localTimeZoneName();
    return name === LOCAL_TIME ? 'local time' : name;
  }, []);
  const prefixZone = analysis?.timeZone ?? null;
  const prefixValid = prefixZone !== null && isValidTimeZone(prefixZone);
  const zone = prefixValid ? prefixZone : zoneChoice === LOCAL ? undefined : zoneChoice;
  const zoneName = zone ?? localName;

  const query = useMemo<RunQuery | null>(
    () =>
      analysis?.ok && (prefixZone === null || prefixValid)
        ? { expression: analysis.expression, aws: analysis.aws, zone, now: Date.now() }
        : null,
    [analysis, prefixZone, prefixValid, zone],
  );
  const runs = useCoreTask(query, RUNS_TASK).value;

  const editField = (index: number, text: string) => {
    if (current) setInput(current.core.replaceField(input, index, text));
  };

  const now = Date.now();
  let runsBody;
  if (analysis && prefixZone !== null && !prefixValid) {
    runsBody = <FormMessage tone="error">{unknownPrefixZone(prefixZone)}</FormMessage>;
  } else if (!analysis?.ok) {
    runsBody = <p className="cron-muted">{FIX_EXPRESSION}</p>;
  } else if (runs && runs.length === 0) {
    runsBody = <p className="cron-muted">{NEVER_RUNS}</p>;
  } else {
    runsBody = (
      <ul className="cron-runs" aria-label="Next runs">
        {(runs ?? []).map((run) => (
          <li key={run}>
            <Clock size={14} aria-hidden="true" />
            <span className="cron-run-time">{formatRun(run, zone, analysis.hasSeconds)}</span>
            <span className="cron-run-until">{timeUntil(run, now)}</span>
          </li>
        ))}
      </ul>
    );
  }

  return (
    <ToolForm title="Cron Calculator" help={<ToolFaq items={CRON_FAQ} />}>
      <FormCard title="Cron Expression" description="Type or paste a schedule from a crontab, GitHub Actions, or Kubernetes.">
        <label className="cron-label" htmlFor="cron-expression">
          Expression
        </label>
        <div className="cron-input-row">
          <input
            id="cron-expression"
            className="form-field form-field--mono cron-expression"
            aria-label="Cron expression"
            aria-invalid={(analysis && !analysis.ok) || undefined}
            placeholder="e.g., 0 */6 * * 1-5 or @daily"
            spellCheck={false}
            autoComplete="off"
            value={input}
            onChange={(event) => setInput(event.target.value)}
          />
          <CopyButton value={analysis?.expression ?? ''} accessibleName="Copy expression" iconOnly />
          <select
            className="form-field cron-examples"
            aria-label="Examples"
            value=""
            onChange={(event) => {
              if (event.target.value !== '') setInput(event.target.value);
            }}
          >
            <option value="" disabled>
              Examples
            </option>
            {CRON_EXAMPLES.map((example) => (
              <option key={example.label} value={example.expression}>
                {example.label}
              </option>
            ))}
          </select>
        </div>
        {analysis?.ok && (
          <div className="cron-reading">
            <p className="cron-sentence">{analysis.sentence}</p>
            <p className="cron-read-as">{analysis.readAs}</p>
          </div>
        )}
        {analysis && !analysis.ok && <FormMessage tone="error">{analysis.error}</FormMessage>}
        {analysis?.command && (
          <p className="cron-command">
            Command (not used): <code>{analysis.command}</code>
          </p>
        )}
        {analysis && analysis.rows.length > 0 && <FieldTable rows={analysis.rows} onEdit={editField} />}
      </FormCard>

      <Disclosure className="tool-form-card cron-builder" titleClassName="cron-builder-title" title="Visual builder">
        <p className="cron-muted">
          Choose a field pattern and apply it. Other fields, time-zone prefixes, and commands stay unchanged. Custom
          preserves advanced syntax such as L, W and #.
        </p>
        {current?.analysis.ok ? (
          current.analysis.rows.map((row, index) => (
            <BuilderRow
              key={`${row.label}:${row.token}`}
              label={row.label}
              text={row.token}
              apply={(mode, first, second) => {
                const outcome = current.core.applyBuilder(input, index, mode, first, second);
                if (outcome.ok) setInput(outcome.line);
                return outcome;
              }}
            />
          ))
        ) : (
          <p className="cron-muted">Enter a valid expression above to use the builder.</p>
        )}
      </Disclosure>

      <FormCard
        title="Next Runs"
        description={prefixValid ? `Times in ${zoneName}, from the CRON_TZ prefix` : `Times in ${zoneName}`}
        actions={<CalendarDays size={16} aria-hidden="true" />}
      >
        <select
          className="form-field cron-zone"
          aria-label="Time zone"
          value={zoneChoice}
          disabled={prefixValid}
          onChange={(event) => setZoneChoice(event.target.value)}
        >
          <option value={LOCAL}>{`Local (${localName})`}</option>
          <option value="UTC">UTC</option>
          {offeredTimeZones()
            .filter((name) => name !== 'UTC')
            .map((name) => (
              <option key={name} value={name}>
                {name}
              </option>
            ))}
        </select>
        {runsBody}
      </FormCard>

      <FormCard title="Cron Syntax">
        <p className="cron-syntax-format">
          Format: minute hour day-of-month month day-of-week. Add a seconds field at the start for Spring or Quartz.
        </p>
        <ul className="cron-syntax">
          <li>
            <code>*</code> matches every value. <code>?</code> means any day (Quartz).
          </li>
          <li>
            <code>1,15</code> is a list. <code>1-5</code> is an inclusive range.
          </li>
          <li>
            <code>*/15</code> is every 15 units. <code>5/15</code> starts at 5.
          </li>
          <li>
            <code>JAN</code> to <code>DEC</code> and <code>SUN</code> to <code>SAT</code> work as names.
          </li>
          <li>
            <code>L</code>, <code>15W</code>, <code>5L</code>, and <code>MON#2</code> set special days.
          </li>
          <li>
            <code>@yearly</code>, <code>@monthly</code>, <code>@weekly</code>, <code>@daily</code>, and{' '}
            <code>@hourly</code> are macros.
          </li>
        </ul>
      </FormCard>
    </ToolForm>
  );
}
