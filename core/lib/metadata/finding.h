// The finding model both metadata cleaners share: what was found, where, and
// whether a clean copy drops it, gathered by one collector that shapes the
// displayed detail and notices AI names in any text it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::metadata {

// In display order.
enum class FindingKind { Ai, Location, Camera, Provenance, Text, ColorProfile, Other };

std::string_view findingKindId(FindingKind kind);  // "ai", "color-profile", ...

struct Finding {
  FindingKind kind = FindingKind::Other;
  std::string label;
  std::string detail;
  std::optional<std::string> raw;
  std::string source;
  bool removable = true;
};

// The engine's own size text: "n B" below 1024, else n / 1024 with one decimal and " KB".
std::string engineSizeText(std::uint64_t bytes);

// The detail of a value: whitespace runs as one space, trimmed, cut to 159 UTF-16
// units and "…" when longer than 160 (never between the halves of a pair), and
// "(empty)" when nothing is left.
std::string detailText(std::string_view utf8);

// Whether the full value is kept beside the detail: longer than 160 units, or holds a line break.
bool needsRaw(std::string_view utf8);

class FindingCollector {
 public:
  void add(Finding finding) { findings_.push_back(std::move(finding)); }
  // A text value: detail and raw from the text, and the kind `ai` (with the name in
  // the label) when the text mentions an AI tool.
  void addText(std::string label, std::string_view text, std::string source, FindingKind kind = FindingKind::Text,
               bool removable = true);

  const std::vector<Finding>& findings() const { return findings_; }
  std::vector<Finding>& findings() { return findings_; }
  std::size_t size() const { return findings_.size(); }

  std::optional<int> orientation;

 private:
  std::vector<Finding> findings_;
};

bool hasKind(const std::vector<Finding>& findings, FindingKind kind);

}  // namespace brambix::metadata
