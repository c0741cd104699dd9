import './codeBlock.css';

/** Read-only text in the code font, in a bordered box, wrapped anywhere (keys, tokens, JSON). */
export function CodeBlock({ text, label }: { text: string; label?: string }) {
  return (
    <pre className="code-block" aria-label={label}>
      {text}
    </pre>
  );
}
