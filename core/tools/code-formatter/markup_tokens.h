// The markup tokenizer the HTML and XML minifiers share: comments, CDATA
// sections, tags (a name in lower case, closing or not), raw text and text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/tools/code-formatter/minify.h"

namespace brambix::code_formatter {

struct MarkupToken {
  enum class Kind { Comment, Cdata, Tag, RawText, Text };
  Kind kind;
  std::size_t start;
  std::size_t end;
  std::string name;  // tags only: "p", "!doctype", "?xml" (ASCII letters lower-cased)
};

// With `html`, the contents of script, style, pre and textarea are raw text.
template <class Char>
Result<std::vector<MarkupToken>> tokenizeMarkup(TextView<Char> text, bool html);

// A tag with its whitespace compacted, appended to `out`.
template <class Char>
void appendCompactTag(Text<Char>& out, TextView<Char> tag);

}  // namespace brambix::code_formatter
