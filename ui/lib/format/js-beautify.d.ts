// The part of js-beautify's interface the formatter uses (the package ships no types).
declare module 'js-beautify' {
  export interface BeautifyOptions {
    indent_size?: number;
    indent_char?: string;
    indent_with_tabs?: boolean;
    end_with_newline?: boolean;
    preserve_newlines?: boolean;
    max_preserve_newlines?: number;
    wrap_line_length?: number;
    indent_inner_html?: boolean;
    inline?: string[];
    unformatted?: string[];
    content_unformatted?: string[];
  }
  export function js(text: string, options?: BeautifyOptions): string;
  export function css(text: string, options?: BeautifyOptions): string;
  export function html(text: string, options?: BeautifyOptions): string;
  const beautify: { js: typeof js; css: typeof css; html: typeof html };
  export default beautify;
}
