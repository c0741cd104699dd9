// Key order for "Sort keys": ascending UTF-16 code-unit order, the order
// JavaScript's default sort gives. The keys are UTF-8, whose byte order differs
// from it: a character above U+FFFF is written with surrogates (D800-DFFF) in
// UTF-16 and so sorts before U+E000-U+FFFF there, but after them in UTF-8.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/lib/json/value.h"

namespace brambix::json {

bool keyBefore(std::string_view a, std::string_view b);

// Appends `members` to `out` in sorted key order (a stable sort; keys are unique).
void appendSortedMembers(const Document& document, std::span<const Member> members, std::vector<Member>& out);

}  // namespace brambix::json
