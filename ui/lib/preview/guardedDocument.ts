import { contentSecurityPolicy } from './contentSecurityPolicy';
import { escapeAttribute } from './escapeAttribute';
import { checkedSandbox, previewSandbox } from './previewSandbox';

/**
 * Wraps a scripted preview document in a guard document that holds it in an inner frame.
 * A content policy does not govern a document's own navigation, so a script could move its
 * frame to a remote address; the frame's embedder's policy does, and the guard's (the
 * preview's own policy, whose "default-src 'none'" also denies frames) refuses every
 * navigation away from the inline source. The inner frame inherits the same policy.
 */
export function guardedPreviewDocument(previewDocument: string, remoteImages = false): string {
  const policy = contentSecurityPolicy(true, remoteImages);
  return `<!doctype html>
<html><head><meta http-equiv="Content-Security-Policy" content="${escapeAttribute(policy)}"><meta charset="utf-8">
<style>html,body,iframe{margin:0;width:100%;height:100%;border:0;display:block}</style></head>
<body><iframe title="Preview" sandbox="${checkedSandbox([previewSandbox(true)])}" referrerpolicy="no-referrer" srcdoc="${escapeAttribute(previewDocument)}"></iframe></body></html>`;
}
