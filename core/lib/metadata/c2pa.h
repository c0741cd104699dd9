// C2PA Content Credentials: a JUMBF store is recognised and its generator named
// from the bytes alone (the manifest's CBOR is not decoded).
#pragma once

#include <optional>
#include <string>

#include "core/lib/metadata/byte_text.h"
#include "core/lib/metadata/finding.h"

namespace brambix::metadata {

// The claim generator's name, when the store names one in a form read here.
std::optional<std::string> c2paGenerator(std::string_view latin1);

void parseC2paStore(Bytes bytes, FindingCollector& collector, const std::string& source);

}  // namespace brambix::metadata
