// Attachment names made safe to save: no path separators, reserved or control
// characters, no invisible direction marks that could disguise an extension.
#pragma once

#include <string>
#include <string_view>

namespace brambix::email_reader {

inline constexpr std::size_t kMaxFileNameUnits = 200;

// Control characters (U+0000–U+001F, U+007F–U+009F) and \ / : * ? " < > | become
// "_"; zero-width and direction marks (U+200B–U+200F, U+202A–U+202E,
// U+2060–U+2069, U+FEFF) are removed; leading dots removed; trimmed. A name
// longer than 200 UTF-16 units is cut to 200, keeping an extension of up to 16
// units after the last dot, and never between the halves of a surrogate pair.
// An empty result is the fallback.
std::u16string safeFileName(std::u16string_view name, std::u16string_view fallback = u"attachment");

}  // namespace brambix::email_reader
