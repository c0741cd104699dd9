// PEM blocks (the textual encoding of RFC 7468): finding the first block in a
// text and writing one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/lib/keys/der.h"

namespace brambix::keys {

struct PemBlock {
  std::string label;
  std::string_view body;  // the text between the BEGIN and END lines, as it stands
};

// The first "-----BEGIN <label>-----" whose label is capital letters, digits and
// spaces and that an "-----END <label>-----" with the same label follows.
std::optional<PemBlock> findPemBlock(std::string_view text);

// The BEGIN line, the standard Base64 of `der` in lines of `lineLength`
// characters, and the END line with no line break after it.
std::string pemWrap(std::string_view label, ByteView der, std::size_t lineLength = 64);

}  // namespace brambix::keys
