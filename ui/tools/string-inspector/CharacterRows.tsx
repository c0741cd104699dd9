import type { CharacterTable } from './characterTable';
import { FLAG_LABELS } from './namedCharacters';

/** "Characters (<n> distinct)": one row per distinct character, flagged rows tinted. */
export function CharacterRows({ table }: { table: CharacterTable }) {
  return (
    <section className="inspector-section" aria-label="Characters">
      <h3>Characters ({table.distinct.toLocaleString()} distinct)</h3>
      {table.truncated && (
        <p className="inspector-note">
          Showing the first 500 distinct characters. Flagged characters past this point are still counted above.
        </p>
      )}
      <table className="inspector-chars">
        <tbody>
          {table.chars.map((entry) => (
            <tr key={entry.codePoint} data-flagged={entry.flag ? 'true' : undefined}>
              <td className="inspector-char" data-muted={entry.display !== entry.char ? 'true' : undefined}>
                {entry.display}
              </td>
              <td className="inspector-code">{entry.hex}</td>
              <td>
                <div>
                  {entry.flag && <span className="inspector-flag">{FLAG_LABELS[entry.flag]} </span>}
                  {entry.label ?? entry.category}
                </div>
                <div className="inspector-bytes">
                  {entry.utf8}
                  {entry.flag && ` · first at line ${entry.firstLine.toLocaleString()}, column ${entry.firstColumn.toLocaleString()}`}
                </div>
              </td>
              <td className="inspector-count">×{entry.count.toLocaleString()}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
