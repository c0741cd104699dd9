/*
 * Shapes the text of findings: a fixed id per kind, a size string, and a display detail that
 * collapses whitespace and cuts at 160 UTF-16 units. FindingCollector::addText ties these
 * together. It switches a text to the Ai kind when the text names an AI tool. It also keeps the
 * full value as raw when the detail cannot show it.
 */
#include "core/lib/metadata/finding.h"

#include <algorithm>

#include "core/lib/js/rounding.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/metadata/ai_names.h"
#include "core/lib/text/utf16.h"

namespace brambix::metadata {

namespace {
constexpr std::size_t kDetailLimit = 160;
}

std::string_view findingKindId(FindingKind kind) {
  switch (kind) {
    case FindingKind::Ai: return "ai";
    case FindingKind::Location: return "location";
    case FindingKind::Camera: return "camera";
    case FindingKind::Provenance: return "provenance";
    case FindingKind::Text: return "text";
    case FindingKind::ColorProfile: return "color-profile";
    // Other, and any value outside the enum, both fall through to "other".
    case FindingKind::Other: break;
  }
  return "other";
}

std::string engineSizeText(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " B";
  // Example: 1536 bytes is 1536 / 1024 = 1.5, shown as "1.5 KB".
  return js::toFixed(static_cast<double>(bytes) / 1024, 1) + " KB";
}

std::string detailText(std::string_view utf8) {
  // The limit counts UTF-16 units, not UTF-8 bytes: 100 "é" are 200 bytes but only 100 units.
  const std::u16string text = text::utf8ToUtf16(utf8);
  std::u16string collapsed;
  collapsed.reserve(std::min(text.size(), kDetailLimit + 2));
  bool space = false;
  for (const char16_t unit : text) {
    if (js::isJsWhitespace(unit)) {
      space = true;
      continue;
    }
    // A pending space is written only before the next visible unit and never at the start, so
    // leading and trailing runs both vanish.
    if (space && !collapsed.empty()) collapsed += u' ';
    space = false;
    collapsed += unit;
    // Only whether the text passes the limit matters beyond this point.
    if (collapsed.size() > kDetailLimit + 1) break;
  }
  if (collapsed.empty()) return "(empty)";
  // Cutting at 159 leaves room for "…", so the result is 160 units. If unit 158 is a high
  // surrogate, the cut moves back one so the pair is dropped whole.
  if (collapsed.size() > kDetailLimit) {
    std::size_t cut = kDetailLimit - 1;
    if (text::isHighSurrogate(collapsed[cut - 1])) --cut;
    collapsed.resize(cut);
    collapsed += u'\u2026';
  }
  return text::utf16ToUtf8(collapsed);
}

bool needsRaw(std::string_view utf8) {
  // Only CR and LF count; tabs and other whitespace do not force a raw copy.
  if (utf8.find_first_of("\r\n") != std::string_view::npos) return true;
  if (utf8.size() <= kDetailLimit) return false;  // UTF-16 never takes more units than UTF-8 bytes
  return text::utf8ToUtf16(utf8).size() > kDetailLimit;
}

void FindingCollector::addText(std::string label, std::string_view text, std::string source, FindingKind kind,
                               bool removable) {
  // A text already of kind Ai keeps its label and is not looked up again.
  if (kind != FindingKind::Ai) {
    if (const auto name = aiName(text)) {
      kind = FindingKind::Ai;
      label += " (mentions " + std::string(*name) + ")";
    }
  }
  Finding finding{kind, std::move(label), detailText(text), std::nullopt, std::move(source), removable};
  if (needsRaw(text)) finding.raw = std::string(text);
  findings_.push_back(std::move(finding));
}

bool hasKind(const std::vector<Finding>& findings, FindingKind kind) {
  return std::any_of(findings.begin(), findings.end(), [kind](const Finding& f) { return f.kind == kind; });
}

}  // namespace brambix::metadata
