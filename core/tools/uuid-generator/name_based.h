// Name-based UUIDs with the native digests (the interface hashes with its
// JavaScript library and hands the digest to nameBasedLayout).
#pragma once

#include <string>
#include <string_view>

#include "core/tools/uuid-generator/layouts.h"

namespace brambix::uuid_generator {

// Version 3 (MD5) or 5 (SHA-1) of the name in the namespace.
std::string nameBasedUuid(int version, const UuidBytes& namespaceId, std::string_view nameUtf8);

}  // namespace brambix::uuid_generator
