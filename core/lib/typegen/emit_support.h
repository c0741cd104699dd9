// What several emitters share: field names unique within a type, blocks joined
// by blank lines, and string literals for languages whose escapes differ from JSON's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/typegen/type_model.h"

namespace brambix::typegen {

// Each field's name: `convert` of the key, made unique within the type by
// appending 2, 3, ... before `escape` (keywords) is applied.
std::vector<std::string> fieldNames(const NamedType& type,
                                    const std::function<std::string(const std::string&)>& convert,
                                    const std::function<std::string(const std::string&)>& escape);

// The blocks joined by `separator` (one or two blank lines).
std::string joinBlocks(const std::vector<std::string>& blocks, std::string_view separator = "\n\n");

// The key as JSON.stringify quotes it.
std::string jsonQuoted(std::string_view key);

// A string literal for Rust and Swift: \" \\ \n \r \t, and \u{hex} for any other
// control character (their literals know no \b, \f or \u00XX). A lone surrogate,
// which neither language's strings can hold, becomes U+FFFD.
std::string braceEscapedQuoted(std::string_view key);

bool isOneOf(std::string_view word, const std::vector<std::string_view>& words);

}  // namespace brambix::typegen
