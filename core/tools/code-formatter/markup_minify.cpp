/*
 * Minifies HTML and XML by walking the token list from tokenizeMarkup and appending each token's
 * slice of the same input view to a new string. Tags go through appendCompactTag, CDATA and raw
 * text are copied as they are, comments are dropped, and text is collapsed (HTML) or dropped when
 * blank (XML). XML tokenizes with html off, so it never gets raw-text tokens. Both passes end by
 * trimming ASCII whitespace from the whole result.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/tools/code-formatter/markup_tokens.h"
#include "core/tools/code-formatter/minify.h"
#include "core/tools/code-formatter/scan.h"

namespace brambix::code_formatter {
namespace {

using Kind = MarkupToken::Kind;

// Tags next to which a lone space between elements renders as nothing.
constexpr std::array<std::string_view, 58> kBlockTags = {
    "html",     "head",    "body",    "title",    "meta",    "link",       "script", "style",      "base",  "noscript",
    "div",      "p",       "section", "article",  "aside",   "header",     "footer", "nav",        "main",  "form",
    "fieldset", "ul",      "ol",      "li",       "dl",      "dt",         "dd",     "table",      "thead", "tbody",
    "tfoot",    "tr",      "td",      "th",       "caption", "colgroup",   "col",    "h1",         "h2",    "h3",
    "h4",       "h5",      "h6",      "hr",       "br",      "blockquote", "figure", "figcaption", "pre",   "address",
    "details",  "summary", "dialog",  "template", "option",  "optgroup",   "select", "!doctype"};

// Lets a neighbouring lone space go when the index is past either end of the list, the token is a
// comment, or it is a tag whose lower-cased name is in kBlockTags. Closing tags count too, since
// their name is read after the slash: in "<b>world</b> </p>" the space is followed by the tag
// named "p" and is dropped.
bool dropsLoneSpace(const std::vector<MarkupToken>& tokens, std::size_t index) {
  if (index >= tokens.size()) return true;
  const MarkupToken& token = tokens[index];
  if (token.kind == Kind::Comment) return true;
  if (token.kind != Kind::Tag || token.name.empty()) return false;
  return std::find(kBlockTags.begin(), kBlockTags.end(), token.name) != kBlockTags.end();
}

template <class Char>
bool isConditionalComment(TextView<Char> comment) {
  return startsWith(comment, 0, "<!--[if") || startsWith(comment, 0, "<!--<!");
}

template <class Char>
Text<Char> collapseSpace(TextView<Char> text) {
  Text<Char> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isAsciiSpace(unit(text[i]))) {
      out.push_back(text[i]);
    } else if (i == 0 || !isAsciiSpace(unit(text[i - 1]))) {
      out.push_back(' ');
    }
  }
  return out;
}

template <class Char>
bool isBlank(TextView<Char> text) {
  // An empty view counts as blank, so an empty text token is dropped like a whitespace-only one.
  return std::all_of(text.begin(), text.end(), [](Char c) { return isAsciiSpace(unit(c)); });
}

}  // namespace

template <class Char>
Result<Text<Char>> minifyHtml(TextView<Char> text) {
  auto tokens = tokenizeMarkup(text, true);
  if (!tokens) return tokens.error();
  const auto& list = tokens.value();
  Text<Char> out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const TextView<Char> piece = text.substr(list[k].start, list[k].end - list[k].start);
    switch (list[k].kind) {
      case Kind::Comment:
        if (isConditionalComment(piece)) out.append(piece);
        break;
      case Kind::Tag: appendCompactTag(out, piece); break;
      case Kind::Cdata:
      case Kind::RawText: out.append(piece); break;
      case Kind::Text: {
        const Text<Char> collapsed = collapseSpace(piece);
        // A text token that collapses to exactly " " is dropped when it is first or sits next to a
        // comment, a block tag or the list's end. k == 0 is tested first, so k - 1 is never taken
        // at zero; "<span>a</span> <span>b</span>" keeps its space because span is not a block
        // tag.
        const bool lone = collapsed.size() == 1 && collapsed[0] == ' ';
        if (!lone || !(k == 0 || dropsLoneSpace(list, k - 1) || dropsLoneSpace(list, k + 1))) out.append(collapsed);
        break;
      }
    }
  }
  trimAsciiSpace(out);
  return out;
}

template <class Char>
Result<Text<Char>> minifyXml(TextView<Char> text) {
  auto tokens = tokenizeMarkup(text, false);
  if (!tokens) return tokens.error();
  Text<Char> out;
  out.reserve(text.size());
  for (const MarkupToken& token : tokens.value()) {
    const TextView<Char> piece = text.substr(token.start, token.end - token.start);
    switch (token.kind) {
      // Every comment is dropped here, and text keeps its inner whitespace unless it is all blank,
      // so "<a> t  u </a>" stays as it is.
      case Kind::Comment: break;
      case Kind::Tag: appendCompactTag(out, piece); break;
      case Kind::Text:
        if (!isBlank(piece)) out.append(piece);
        break;
      case Kind::Cdata:
      case Kind::RawText: out.append(piece); break;
    }
  }
  trimAsciiSpace(out);
  return out;
}

template Result<Text<char>> minifyHtml(TextView<char>);
template Result<Text<char16_t>> minifyHtml(TextView<char16_t>);
template Result<Text<char>> minifyXml(TextView<char>);
template Result<Text<char16_t>> minifyXml(TextView<char16_t>);

}  // namespace brambix::code_formatter
