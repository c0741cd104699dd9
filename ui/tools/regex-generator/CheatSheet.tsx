import { Disclosure } from '../../widgets';
import { CHEAT_SHEET } from './faq';

export function CheatSheet() {
  return (
    // Dressed as the help block below it.
    <Disclosure className="tool-faq" titleClassName="tool-faq-title" title="Cheat sheet">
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
    </Disclosure>
  );
}
