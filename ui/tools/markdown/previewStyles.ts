interface Palette {
  border: string;
  link: string;
  inlineCode: string;
  muted: string;
  codeBlock: string;
}

const LIGHT: Palette = { border: '#d0d7de', link: '#0969da', inlineCode: 'rgba(175,184,194,.25)', muted: '#59636e', codeBlock: '#f6f8fa' };
const DARK: Palette = { border: '#3d444d', link: '#4493f8', inlineCode: 'rgba(101,108,118,.3)', muted: '#9198a1', codeBlock: '#151b23' };

/** The preview's own styles: a GitHub-like article in the light or dark palette. */
export function markdownPreviewStyles(dark: boolean): string {
  const p = dark ? DARK : LIGHT;
  return `body{margin:0}
.markdown-body{font:14px/1.6 system-ui,-apple-system,'Segoe UI',sans-serif;padding:16px 20px;word-wrap:break-word;overflow-wrap:anywhere}
.markdown-body>:first-child{margin-top:0}
.markdown-body h1,.markdown-body h2,.markdown-body h3,.markdown-body h4,.markdown-body h5,.markdown-body h6{font-weight:600;line-height:1.25;margin:24px 0 16px}
.markdown-body h1{font-size:2em;padding-bottom:.3em;border-bottom:1px solid ${p.border}}
.markdown-body h2{font-size:1.5em;padding-bottom:.3em;border-bottom:1px solid ${p.border}}
.markdown-body h3{font-size:1.25em}
.markdown-body p,.markdown-body ul,.markdown-body ol,.markdown-body table,.markdown-body pre,.markdown-body blockquote,.markdown-body details{margin:0 0 16px}
.markdown-body ul,.markdown-body ol{padding-left:2em}
.markdown-body li+li{margin-top:.25em}
.markdown-body li:has(>input[type=checkbox]){list-style:none}
.markdown-body li>input[type=checkbox]{margin:0 .35em .2em -1.4em;vertical-align:middle}
.markdown-body a{color:${p.link};text-decoration:none}
.markdown-body a:hover{text-decoration:underline}
.markdown-body code{font-family:ui-monospace,'SF Mono',Menlo,monospace;font-size:85%;padding:.2em .4em;border-radius:6px;background:${p.inlineCode}}
.markdown-body pre{padding:16px;overflow:auto;border-radius:6px;background:${p.codeBlock}}
.markdown-body pre code{padding:0;background:transparent;font-size:85%}
.markdown-body blockquote{padding:0 1em;color:${p.muted};border-left:.25em solid ${p.border}}
.markdown-body table{border-collapse:collapse;display:block;width:max-content;max-width:100%;overflow:auto}
.markdown-body th,.markdown-body td{padding:6px 13px;border:1px solid ${p.border}}
.markdown-body th{font-weight:600}
.markdown-body hr{height:.25em;border:0;background:${p.border}}
.markdown-body img{max-width:100%}
.markdown-body kbd{font:11px ui-monospace,monospace;padding:3px 5px;border:1px solid ${p.border};border-radius:6px;box-shadow:inset 0 -1px 0 ${p.border}}`;
}
