export { buildPreviewDocument, buildSanitizedPreviewDocument, type PreviewOptions } from './buildPreviewDocument';
export { contentSecurityPolicy } from './contentSecurityPolicy';
export { guardedPreviewDocument } from './guardedDocument';
export { previewSandbox, checkedSandbox } from './previewSandbox';
export { PreviewFrame, type PreviewFrameProps } from './PreviewFrame';
