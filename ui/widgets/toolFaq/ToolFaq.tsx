import { Disclosure } from '../disclosure/Disclosure';
import './toolFaq.css';

export interface FaqItem {
  q: string;
  a: string;
}

/** A collapsed "Help & reference" block of questions, each opening to its answer. */
export function ToolFaq({ items }: { items: readonly FaqItem[] }) {
  if (items.length === 0) return null;
  return (
    <Disclosure className="tool-faq" titleClassName="tool-faq-title" title="Help & reference">
      <div className="tool-faq-items">
        {items.map((item, index) => (
          <Disclosure
            key={index}
            className="tool-faq-item"
            titleClassName="tool-faq-question"
            chevronSize={12}
            title={item.q}
          >
            <p className="tool-faq-answer">{item.a}</p>
          </Disclosure>
        ))}
      </div>
    </Disclosure>
  );
}
