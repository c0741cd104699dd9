import type { IframeHTMLAttributes, Ref } from 'react';
import { checkedSandbox } from './previewSandbox';

export interface PreviewFrameProps extends Omit<IframeHTMLAttributes<HTMLIFrameElement>, 'sandbox' | 'srcDoc'> {
  /** The built preview document. */
  document: string;
  /** Every sandbox token the frame gets; scripts with the same origin are refused. */
  sandbox: readonly string[];
  title: string;
  ref?: Ref<HTMLIFrameElement>;
}

/** A frame that shows a preview document as its inline source, sandboxed, with no referrer. */
export function PreviewFrame({ document, sandbox, title, ref, ...rest }: PreviewFrameProps) {
  return (
    <iframe
      {...rest}
      ref={ref}
      title={title}
      sandbox={checkedSandbox(sandbox)}
      referrerPolicy="no-referrer"
      srcDoc={document}
    />
  );
}
