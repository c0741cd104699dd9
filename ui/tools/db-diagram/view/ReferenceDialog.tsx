import { useState } from 'react';
import { CopyButton } from '../../../widgets';
import { filterSections, REFERENCE_SECTIONS } from './referenceSections';
import { ToolDialog } from './ToolDialog';

const anchor = (title: string) => `db-ref-${title.toLowerCase().replace(/[^a-z]+/g, '-')}`;

export function ReferenceDialog({ onClose }: { onClose: () => void }) {
  const [filter, setFilter] = useState('');
  const sections = filterSections(REFERENCE_SECTIONS, filter);
  return (
    <ToolDialog title="DBML reference" onClose={onClose} wide>
      <div className="db-dialog-body db-reference">
        <input className="toolbar-field" aria-label="Filter the reference" placeholder="Filter" value={filter} onChange={(event) => setFilter(event.target.value)} />
        {sections.length === 0 ? (
          <p>No section matches “{filter}”.</p>
        ) : (
          <div className="db-reference-columns">
            <nav aria-label="Sections" className="db-reference-nav">
              {sections.map((section) => (
                <a key={section.title} href={`#${anchor(section.title)}`} onClick={(event) => {
                  event.preventDefault();
                  document.getElementById(anchor(section.title))?.scrollIntoView({ block: 'start' });
                }}>
                  {section.title}
                </a>
              ))}
            </nav>
            <div className="db-reference-sections">
              {sections.map((section) => (
                <section key={section.title} id={anchor(section.title)} aria-label={section.title}>
                  <h4>{section.title}</h4>
                  <p>{section.text}</p>
                  {/* One chip per term: "set null" and "set default" must not read as one run of words. */}
                  <ul className="db-reference-terms" aria-label={`${section.title} terms`}>
                    {section.terms.map((term) => (
                      <li key={term}>
                        <code>{term}</code>
                      </li>
                    ))}
                  </ul>
                  <pre>{section.example}</pre>
                  <CopyButton value={section.example} accessibleName={`Copy the ${section.title.toLowerCase()} example`} />
                </section>
              ))}
            </div>
          </div>
        )}
      </div>
    </ToolDialog>
  );
}
