import { ChevronRight } from 'lucide-react';
import './toolFaq.css';

export interface FaqItem {
  q: string;
  a: string;
}

/** A collapsed "Help & reference" block of questions, each opening to its answer. */
export function ToolFaq({ items }: { items: readonly FaqItem[] }) {
  if (items.length === 0) return null;
  return (
    <details className="tool-faq">
      <summary className="tool-faq-title">
        <ChevronRight className="tool-faq-chevron" size={14} aria-hidden="true" />
        Help &amp; reference
      </summary>
      <div className="tool-faq-items">
        {items.map((item, index) => (
          <details key={index} className="tool-faq-item">
            <summary>
              <ChevronRight className="tool-faq-chevron" size={12} aria-hidden="true" />
              {item.q}
            </summary>
            <p className="tool-faq-answer">{item.a}</p>
          </details>
        ))}
      </div>
    </details>
  );
}
