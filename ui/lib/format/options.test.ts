import { describe, expect, it } from 'vitest';
import { beautifierOptions, sqlFailureMessage, sqlFormatterOptions, SQL_PARSE_FAILED } from './options';

describe('the libraries’ options', () => {
  it('maps the indent to size and character, a tab as one tab character', () => {
    expect(beautifierOptions('javascript', '4')).toMatchObject({ indent_size: 4, indent_char: ' ', indent_with_tabs: false });
    expect(beautifierOptions('css', 'tab')).toMatchObject({ indent_size: 1, indent_char: '\t', indent_with_tabs: true });
    for (const language of ['html', 'css', 'javascript', 'xml'] as const) {
      expect(beautifierOptions(language, '2')).toMatchObject({ end_with_newline: false, preserve_newlines: true, max_preserve_newlines: 2 });
    }
  });

  it('keeps html’s contents unindented and unwrapped, and XML free of inline and unformatted lists', () => {
    expect(beautifierOptions('html', '2')).toMatchObject({ indent_inner_html: false, wrap_line_length: 0 });
    expect(beautifierOptions('xml', '2')).toMatchObject({ inline: [], unformatted: [], content_unformatted: [], wrap_line_length: 0 });
    expect(beautifierOptions('javascript', '2')).not.toHaveProperty('inline');
  });

  it('gives the SQL formatter the dialect and a tab width of 2 for tabs', () => {
    expect(sqlFormatterOptions('postgresql', 'tab')).toEqual({ language: 'postgresql', tabWidth: 2, useTabs: true });
    expect(sqlFormatterOptions('sql', '4')).toEqual({ language: 'sql', tabWidth: 4, useTabs: false });
  });

  it('shows the first line of an SQL failure, or the fixed sentence', () => {
    expect(sqlFailureMessage(new Error('Parse error at token: from at line 1 column 8\nUnexpected token'))).toBe(
      'Parse error at token: from at line 1 column 8',
    );
    expect(sqlFailureMessage(new Error(''))).toBe(SQL_PARSE_FAILED);
    expect(sqlFailureMessage('odd')).toBe(SQL_PARSE_FAILED);
  });
});
