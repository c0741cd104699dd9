// XMP packets: the properties that tell where an image or video came from, read
// from the packet's text without a full XML parse (packets are often cut or
// padded, and only a known set of properties matters).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/metadata/finding.h"

namespace brambix::metadata {

// The value of property `name` ("dc:creator"), in the first form present: an
// attribute, an element's rdf:resource, or the element's content (its rdf:li
// items joined by "; "); entities decoded, trimmed; nothing when empty.
std::optional<std::string> xmpProperty(std::string_view packet, std::string_view name);

void parseXmpPacket(std::string_view packet, FindingCollector& collector, const std::string& source);

}  // namespace brambix::metadata
