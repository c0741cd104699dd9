export { buildPreviewDocument, type PreviewOptions } from './buildPreviewDocument';
export { contentSecurityPolicy } from './contentSecurityPolicy';
export { previewSandbox, checkedSandbox } from './previewSandbox';
export { PreviewFrame, type PreviewFrameProps } from './PreviewFrame';
