/**
 * The content policy of every preview document: nothing leaves the device except, when the
 * user allowed them, remote images.
 */
export function contentSecurityPolicy(scripts: boolean, remoteImages: boolean): string {
  return [
    "default-src 'none'",
    remoteImages ? 'img-src data: blob: https: http:' : 'img-src data: blob:',
    "style-src 'unsafe-inline'",
    'font-src data:',
    ...(scripts ? ["script-src 'unsafe-inline'"] : []),
  ].join('; ');
}
