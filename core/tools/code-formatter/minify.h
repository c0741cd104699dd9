// The Code Formatter's minifiers: one small tokenizer per language that drops
// comments and whitespace without renaming or rewriting anything. Each works on
// UTF-8 (the command line, so a large file is never widened) and on UTF-16 (the
// interface's strings); positions are not reported, only the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::code_formatter {

enum class MinifyLanguage { Css = 0, Html = 1, Xml = 2, Sql = 3, JavaScript = 4 };

// "css", "html", "xml", "sql" or "javascript".
std::optional<MinifyLanguage> minifyLanguageNamed(std::string_view name);

template <class Char>
using Text = std::basic_string<Char>;
template <class Char>
using TextView = std::basic_string_view<Char>;

template <class Char>
Result<Text<Char>> minify(MinifyLanguage language, TextView<Char> text);

template <class Char>
Result<Text<Char>> minifyCss(TextView<Char> text);
template <class Char>
Result<Text<Char>> minifyHtml(TextView<Char> text);
template <class Char>
Result<Text<Char>> minifyXml(TextView<Char> text);
template <class Char>
Result<Text<Char>> minifySql(TextView<Char> text);
template <class Char>
Result<Text<Char>> minifyJavaScript(TextView<Char> text);

}  // namespace brambix::code_formatter
