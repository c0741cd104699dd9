// Readable previews of universal primitive values, and the hex preview of any value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::asn1_inspector {

inline constexpr std::size_t kStringPreviewBytes = 4096;
inline constexpr std::size_t kHexPreviewBytes = 256;
inline constexpr std::size_t kMaxIntegerPreviewBytes = 512;
inline constexpr std::size_t kMaxOidBytes = 4096;

// "BOOLEAN", "INTEGER", ... for the universal tags the inspector knows, else "Tag <n>".
std::u16string typeName(std::uint8_t tagClass, std::uint32_t tag);

// The preview of a universal primitive value of type `tag` (empty when the type has
// none), or the message of a value that its type does not allow.
Result<std::u16string> valuePreview(std::uint32_t tag, std::span<const std::uint8_t> value);

// Lower-case hex pairs separated by spaces, " …" after when cut.
std::u16string hexPreview(std::span<const std::uint8_t> value);

// The parts of valuePreview, for their own tests.
std::u16string integerText(std::span<const std::uint8_t> value);
Result<std::u16string> oidText(std::span<const std::uint8_t> value);

}  // namespace brambix::asn1_inspector
