export { buildPreviewDocument, type PreviewOptions } from './buildPreviewDocument';
export { contentSecurityPolicy } from './contentSecurityPolicy';
export { previewSandbox, checkedSandbox } from './previewSandbox';
