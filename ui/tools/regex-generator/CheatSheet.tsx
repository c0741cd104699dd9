import { ChevronRight } from 'lucide-react';
import { CHEAT_SHEET } from './faq';

export function CheatSheet() {
  return (
    // Dressed as the help block below it.
    <details className="tool-faq">
      <summary className="tool-faq-title">
        <ChevronRight className="tool-faq-chevron" size={14} aria-hidden="true" />
        Cheat sheet
      </summary>
      <dl className="regex-cheat-grid">
        {CHEAT_SHEET.map((row) => (
          <div key={row.syntax} className="regex-cheat-row">
            <dt>
              <code>{row.syntax}</code>
            </dt>
            <dd>{row.meaning}</dd>
          </div>
        ))}
      </dl>
    </details>
  );
}
