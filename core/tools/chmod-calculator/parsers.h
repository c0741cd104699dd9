// The chmod Calculator's three notations: octal digits, the symbolic text of
// ls -l, and chmod's symbolic expressions. Each gives a mode or the message
// that says what to type instead.
#pragma once

#include <optional>
#include <string_view>

#include "core/lib/result.h"
#include "core/tools/chmod-calculator/mode.h"

namespace brambix::chmod {

// What an octal text is read as: a mode, or a umask (whose empty-field message
// asks for a umask).
enum class OctalSubject { FileMode, Umask };

// "755", "0755", "0o4755": up to 4 octal digits after leading zeros.
Result<Mode> parseOctal(std::u32string_view text, OctalSubject subject = OctalSubject::FileMode);

struct SymbolicMode {
  Mode mode = 0;
  std::optional<char> type;  // the ls -l type letter, when one was given
};

// "rwxr-xr-x", or with the type first ("drwxrwxrwt"), and with the mark ls
// prints for an ACL, extended attributes or a security context ("-rw-r--r--@").
Result<SymbolicMode> parseSymbolic(std::u32string_view text);

// Applies "u+x", "go-w", "a=r,u+w", "g=u" to `current`; X acts on a directory
// or on a mode that already has an execute bit.
Result<Mode> applyExpression(std::u32string_view text, Mode current, bool directory);

// Whether `c` is one of the ls -l type letters - d l b c p s.
bool isTypeLetter(char32_t c);

}  // namespace brambix::chmod
