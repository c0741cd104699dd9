// The decoded tree: one collapsible entry per node, whose children are only
// rendered once it is opened, so a tree of 10,000 nodes stays light.
import { Disclosure } from '../../widgets';
import type { Asn1Node } from './asn1InspectorCore';

function summary(node: Asn1Node): string {
  const base = `${node.name} @${node.offset.toLocaleString()} · ${node.length.toLocaleString()} bytes`;
  return node.value ? `${base} · ${node.value}` : base;
}

function Asn1Entry({ node }: { node: Asn1Node }) {
  return (
    <li>
      <Disclosure className="asn1-entry" titleClassName="asn1-summary" chevronSize={12} title={summary(node)}>
        <div className="asn1-body">
          <div className="asn1-meta">
            {`${node.tagClass} · tag ${node.tag} · ${node.constructed ? 'constructed' : 'primitive'} · header ${node.header} bytes`}
          </div>
          <code className="asn1-hex">{node.hex || 'Empty value'}</code>
          {node.children.length > 0 && <Asn1Tree nodes={node.children} />}
        </div>
      </Disclosure>
    </li>
  );
}

export function Asn1Tree({ nodes, label }: { nodes: Asn1Node[]; label?: string }) {
  return (
    <ul className="asn1-tree" aria-label={label}>
      {nodes.map((node) => (
        <Asn1Entry key={node.offset} node={node} />
      ))}
    </ul>
  );
}
