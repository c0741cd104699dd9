import { Download, Flag, Pause, Play, RotateCcw } from 'lucide-react';
import { useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { CopyButton, FormMessage, ToolForm } from '../../widgets';
import '../../widgets/formControls/formControls';
import {
  INITIAL_STOPWATCH,
  buttonsFor,
  formatElapsed,
  lap,
  lapRows,
  lapsCsv,
  pause,
  start,
  totalAt,
  type StopwatchState,
} from './stopwatchState';
import { useRedrawClock } from './useRedrawClock';
import './stopwatch.css';

export const EXPORT_FAILED = 'Could not save laps. Try copying them instead.';

export function Stopwatch() {
  const [state, setState] = useState<StopwatchState>(INITIAL_STOPWATCH);
  const [exportFailed, setExportFailed] = useState(false);
  const display = useRef<HTMLDivElement>(null);
  const running = state.startedAt !== null;
  const now = useRedrawClock(running, display);
  // The redraw time can lag a click by up to one frame: never show less than the period's start.
  const shownTotal = totalAt(state, running ? Math.max(now, state.startedAt!) : now);
  const buttons = buttonsFor(state, now);

  const act = (action: (current: StopwatchState, at: number) => StopwatchState) => {
    const at = Date.now();
    setState((current) => action(current, at));
  };

  const exportLaps = async () => {
    try {
      await saveBlob(new Blob([lapsCsv(state.laps)], { type: 'text/csv' }), 'stopwatch-laps.csv');
    } catch (error) {
      console.error('Failed to save the laps:', error);
      setExportFailed(true);
    }
  };

  const MainIcon = buttons.main === 'Pause' ? Pause : Play;
  return (
    <ToolForm title="Stopwatch">
      <section className="stopwatch" aria-label="Stopwatch">
        <div ref={display} className="stopwatch-display" role="timer" aria-label="Elapsed time">
          {formatElapsed(shownTotal)}
        </div>
        <div className="stopwatch-buttons">
          <button
            type="button"
            className="form-button form-button--primary stopwatch-main"
            onClick={() => act(running ? pause : start)}
          >
            <MainIcon size={14} aria-hidden="true" />
            {buttons.main}
          </button>
          <button type="button" className="form-button" disabled={!buttons.lapEnabled} onClick={() => act(lap)}>
            <Flag size={14} aria-hidden="true" />
            Lap
          </button>
          <button
            type="button"
            className="form-button"
            disabled={!buttons.resetEnabled}
            onClick={() => setState(INITIAL_STOPWATCH)}
          >
            <RotateCcw size={14} aria-hidden="true" />
            Reset
          </button>
        </div>
        <p className="stopwatch-note">
          Continues across tool tabs and includes time spent asleep. Closing this tool clears the stopwatch.
        </p>
        {state.laps.length === 0 ? (
          <p className="stopwatch-empty">Start the stopwatch, then record a lap to compare split times.</p>
        ) : (
          <div className="stopwatch-laps">
            <div className="stopwatch-lap-actions">
              <CopyButton value={() => lapsCsv(state.laps)} label="Copy laps" />
              <button type="button" className="form-button form-button--small" onClick={exportLaps}>
                <Download size={14} aria-hidden="true" />
                Export laps
              </button>
            </div>
            <table className="stopwatch-table">
              <thead>
                <tr>
                  <th scope="col">Lap</th>
                  <th scope="col">Split</th>
                  <th scope="col">Total</th>
                </tr>
              </thead>
              <tbody>
                {lapRows(state.laps).map((row) => (
                  <tr key={row.lap}>
                    <td>{row.lap}</td>
                    <td>{row.split}</td>
                    <td>{row.total}</td>
                  </tr>
                ))}
              </tbody>
            </table>
            {exportFailed && <FormMessage tone="error">{EXPORT_FAILED}</FormMessage>}
          </div>
        )}
      </section>
    </ToolForm>
  );
}
