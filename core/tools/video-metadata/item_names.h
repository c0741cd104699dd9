// Names of QuickTime and MP4 metadata items and Matroska tags: the label and kind
// a key is shown with, and ISO 6709 positions as latitude and longitude.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/metadata/finding.h"

namespace brambix::video_metadata {

struct ItemName {
  std::string label;
  metadata::FindingKind kind;
};

// A four-character item type (©nam as its Latin-1 bytes) or a named key.
ItemName metadataItemName(std::string_view key);

// "+48.8584+002.2945/" as "48.8584, 2.2945"; other text as it is.
std::string locationText(std::string_view value);

// The kind a Matroska tag name suggests.
metadata::FindingKind tagKind(std::string_view upperName);

}  // namespace brambix::video_metadata
