/*
 * Maps a language name to its minifier and sends text of either width to it.
 */
#include "core/tools/code-formatter/minify.h"

namespace brambix::code_formatter {

std::optional<MinifyLanguage> minifyLanguageNamed(std::string_view name) {
  // Names must match exactly in lower case; "js" and any other spelling give no value.
  if (name == "css") return MinifyLanguage::Css;
  if (name == "html") return MinifyLanguage::Html;
  if (name == "xml") return MinifyLanguage::Xml;
  if (name == "sql") return MinifyLanguage::Sql;
  if (name == "javascript") return MinifyLanguage::JavaScript;
  return std::nullopt;
}

template <class Char>
Result<Text<Char>> minify(MinifyLanguage language, TextView<Char> text) {
  switch (language) {
    case MinifyLanguage::Css: return minifyCss(text);
    case MinifyLanguage::Html: return minifyHtml(text);
    case MinifyLanguage::Xml: return minifyXml(text);
    case MinifyLanguage::Sql: return minifySql(text);
    // JavaScript leaves the switch, so it and any value outside the five named cases reach
    // minifyJavaScript.
    case MinifyLanguage::JavaScript: break;
  }
  return minifyJavaScript(text);
}

template Result<Text<char>> minify(MinifyLanguage, TextView<char>);
template Result<Text<char16_t>> minify(MinifyLanguage, TextView<char16_t>);

}  // namespace brambix::code_formatter
