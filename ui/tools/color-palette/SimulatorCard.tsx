import { useId, useMemo } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, useDebouncedValue } from '../../widgets';
import { COMPARE_TASK, type ColorReport } from './colorPaletteCore';
import { ImageSimulation } from './ImageSimulation';

export const COMPARE_DELAY_MS = 200;
const MAX_COMPARED = 32;

function severityLabel(severity: number): string {
  const suffix = severity === 0 ? ' (No simulation)' : severity === 100 ? ' (full)' : '';
  return `Severity: ${severity}%${suffix}`;
}

export function SimulatorCard(props: {
  report: ColorReport | null;
  severity: number;
  onSeverity: (severity: number) => void;
  compareList: string;
  onCompareList: (list: string) => void;
}) {
  const { report, severity, onSeverity, compareList, onCompareList } = props;
  const ids = useId();
  const list = useDebouncedValue(compareList, COMPARE_DELAY_MS);
  const compare = useCoreTask(useMemo(() => ({ list, severity }), [list, severity]), COMPARE_TASK).value;
  const comparison = compare?.ok ? compare.value : null;

  return (
    <FormCard title="Color Blindness Simulator" description="See the colors above as people with a color vision deficiency see them">
      <div className="tool-form-field">
        <label htmlFor={`${ids}-severity`}>{severityLabel(severity)}</label>
        <input id={`${ids}-severity`} type="range" min={0} max={100} step={10} value={severity} onChange={(event) => onSeverity(Number(event.target.value))} />
        <p className="color-palette-note">
          0% applies no simulation. 100% shows the full forms (protanopia, deuteranopia, tritanopia, achromatopsia). Lower values show the milder anomaly forms.
        </p>
      </div>
      <table className="color-palette-table" aria-label="Simulated colors">
        <thead>
          <tr>
            <th>Vision</th>
            <th>Color</th>
            <th>Sample text</th>
            <th>Contrast</th>
          </tr>
        </thead>
        <tbody>
          {(report?.visions ?? ['Normal vision', 'Protan', 'Deutan', 'Tritan', 'Achroma'].map((name) => ({ name, hex: '', ratio: '', passes: 0 }))).map((row, i) => (
            <tr key={i}>
              <td>{row.name}</td>
              {report ? (
                <>
                  <td>
                    <span className="color-palette-dot" style={{ background: row.hex }} aria-hidden="true" /> <code>{row.hex}</code>
                    {i > 0 && severity > 0 && row.hex === report.visions[0].hex && ' (unchanged)'}
                  </td>
                  <td style={{ background: report.surface, color: row.hex }}>Sample text</td>
                  <td>
                    {row.ratio} {row.passes ? 'AA' : 'Fails AA'}
                  </td>
                </>
              ) : (
                <>
                  <td>No color</td>
                  <td>No color</td>
                  <td>No color</td>
                </>
              )}
            </tr>
          ))}
        </tbody>
      </table>
      <p className="color-palette-note">
        Sample text shows the converter color for each vision type on black or white, whichever the original color contrasts with better. The ratio is that simulated text on
        the chosen surface, so a failing row means the color stops being legible for that vision type.
      </p>
      <div className="tool-form-field">
        <label htmlFor={`${ids}-compare`}>Colors to compare</label>
        <textarea id={`${ids}-compare`} className="tool-form-input" rows={3} value={compareList} onChange={(event) => onCompareList(event.target.value)} />
        <p className="color-palette-note">
          {`Enter chart, status, or brand colors. Separate them with commas, spaces, or new lines. A generated palette fills this list. Up to ${MAX_COMPARED} colors are simulated.`}
        </p>
      </div>
      {comparison && (
        <>
          {comparison.invalid.length > 0 && <p className="color-palette-error">{`Not a valid CSS color: ${comparison.invalid.join(', ')}`}</p>}
          {comparison.ignored > 0 && <p className="color-palette-note">{`Only the first ${MAX_COMPARED} colors are simulated. ${comparison.ignored} more were ignored.`}</p>}
          <div className="color-palette-compare">
            {comparison.visions.map((vision) => (
              <div key={vision.name} className="color-palette-compare-row">
                <span>{vision.name}</span>
                {vision.hexes.map((hex, i) => (
                  <span key={i} className="color-palette-dot" style={{ background: hex }} title={`${comparison.inputs[i]} looks like ${hex}`} />
                ))}
              </div>
            ))}
          </div>
          {comparison.inputs.length >= 2 &&
            (comparison.lookAlikes.length > 0 ? (
              <div className="color-palette-alert" role="alert">
                <strong>Hard to tell apart</strong>
                <ul>
                  {comparison.lookAlikes.map((line) => (
                    <li key={line}>{line}</li>
                  ))}
                </ul>
              </div>
            ) : (
              <p className="color-palette-note">Every pair stays distinct for every vision type (ΔE 6 or more).</p>
            ))}
        </>
      )}
      <ImageSimulation severity={severity} />
    </FormCard>
  );
}
