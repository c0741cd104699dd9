// ICC colour profiles (their description) and Photoshop resource blocks with the
// IPTC captions and credits inside them.
#pragma once

#include <optional>
#include <string>

#include "core/lib/metadata/byte_text.h"
#include "core/lib/metadata/finding.h"

namespace brambix::image_metadata {

// The profile's description from its tag table ("desc" or "mluc"), when readable.
std::optional<std::string> iccDescription(metadata::Bytes profile);

// "ICC color profile" with `description` (or "Embedded profile") and `size`.
void addIccFinding(std::optional<std::string> description, std::uint64_t size, metadata::FindingCollector& collector,
                   const std::string& source, bool keepColorProfile);

// The IPTC datasets of record 2; answers how many findings they gave.
std::size_t parseIptc(metadata::Bytes bytes, metadata::FindingCollector& collector, const std::string& source);

// "8BIM" resources: IPTC findings from resource 1028, then one "Photoshop data" finding.
void parsePhotoshopResources(metadata::Bytes bytes, metadata::FindingCollector& collector, const std::string& source);

}  // namespace brambix::image_metadata
