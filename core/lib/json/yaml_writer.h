// YAML text of a value: block style, strings always double-quoted. Keys are
// written bare only when a YAML reader takes them back as the same string.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/json/value.h"

namespace brambix::json {

bool writeYaml(const Document& document, ValueId value, TextSink& sink);
std::string formatYaml(const Document& document, ValueId value);

// True when `key` can stand bare: it matches ^[A-Za-z_][A-Za-z0-9_-]*$ and is
// not a word YAML readers take as null or a boolean (yes, off, ~ and the like).
bool isBareYamlKey(std::string_view key);

// A JSON double-quoted string that YAML reads back unchanged: the characters
// JSON leaves raw but YAML would not keep (DEL, C1 controls, the Unicode line
// separators, U+FEFF, U+FFFE, U+FFFF) are written as \u escapes.
void appendYamlQuoted(std::string& out, std::string_view utf8);

}  // namespace brambix::json
