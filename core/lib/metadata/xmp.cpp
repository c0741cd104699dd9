/*
 * Reads known XMP properties straight from packet text and turns them into findings. xmpProperty
 * tries three forms in turn: an attribute, then an element's rdf:resource, then element content
 * with rdf:li items joined. Each value is entity-decoded and trimmed. parseXmpPacket covers the
 * digital source type, a fixed property table, GPS and any Content Credentials mention. It runs a
 * packet-wide AI name scan only when none of its own findings are Ai. It always ends with one
 * finding holding the whole packet.
 */
#include "core/lib/metadata/xmp.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/lib/metadata/ai_names.h"
#include "core/lib/metadata/byte_text.h"
#include "core/lib/text/utf16.h"

namespace brambix::metadata {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// XML character references and the five named entities; anything else stays as written.
std::string decodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '&') {
      out += text[at];
      continue;
    }
    // The ';' must lie within 12 bytes of '&', which allows names of up to 11 characters.
    // Otherwise the '&' is copied and scanning resumes at the next byte, so the rest stays as
    // plain text.
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos || end - at > 12) {
      out += '&';
      continue;
    }
    const std::string_view name = text.substr(at + 1, end - at - 1);
    static constexpr std::array<std::pair<std::string_view, char>, 5> kNamed{
        {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
    bool done = false;
    for (const auto& [entity, character] : kNamed) {
      if (name == entity) {
        out += character;
        done = true;
      }
    }
    // Numeric references are "#" then decimal digits, or "#x" or "#X" then hex. Example: "&#233;"
    // is 233, written as the two UTF-8 bytes of "é".
    if (!done && name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      std::uint32_t value = 0;
      bool valid = !digits.empty();
      for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
          digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
          digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
          digit = c - 'A' + 10;
        // Testing the running value before each multiply stops it once it passes 0x10FFFF, so the
        // 32-bit value cannot wrap.
        if (digit < 0 || value > 0x10FFFF) {
          valid = false;
          break;
        }
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
      }
      // A reference to zero, to a surrogate half or to a value above U+10FFFF is left as written.
      if (valid && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF) && value != 0) {
        text::appendUtf8(out, value);
        done = true;
      }
    }
    if (!done) {
      out += '&';
      continue;
    }
    // Moves to the ';', and the loop's ++at then steps past it.
    at = end;
  }
  return out;
}

std::string withoutTags(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A tag runs from '<' to the next '>'. An unclosed '<' ends the output there, dropping the
    // rest of a cut packet.
    if (text[at] == '<') {
      const std::size_t end = text.find('>', at);
      if (end == std::string_view::npos) break;
      at = end;
      continue;
    }
    out += text[at];
  }
  return out;
}

std::optional<std::string> cleaned(std::string_view text) {
  std::string value = trimmed(decodeEntities(text));
  if (value.empty()) return std::nullopt;
  return value;
}

// A quoted value starting at `at` (the quote); its content and the end after the closing quote.
std::optional<std::pair<std::string_view, std::size_t>> quoted(std::string_view text, std::size_t at) {
  if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
  // The closing quote must match the opening one. No escapes are read, so the value ends at the
  // first matching quote.
  const std::size_t end = text.find(text[at], at + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(at + 1, end - at - 1), end + 1};
}

// The value of the first attribute `name` in `text`: whitespace, the name, "=", a quoted value.
std::optional<std::string> attributeIn(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    // The name must follow whitespace, which rules out element names such as "<dc:title" and
    // matches inside a longer name.
    if (at == 0 || !isSpace(text[at - 1])) continue;
    std::size_t next = at + name.size();
    while (next < text.size() && isSpace(text[next])) ++next;
    // Only whitespace may sit between the name and '=', so "tiff:MakeX=" fails here.
    if (next >= text.size() || text[next] != '=') continue;
    ++next;
    while (next < text.size() && isSpace(text[next])) ++next;
    // The first occurrence with a quoted value decides, even when it cleans to nothing. An
    // occurrence with no quote moves the search on.
    if (const auto value = quoted(text, next)) return cleaned(value->first);
  }
  return std::nullopt;
}

// The start tag "<name" + whitespace, ">" or "/>"; answers where its ">" is.
struct StartTag {
  std::size_t open;
  std::size_t close;
};

std::optional<StartTag> findStartTag(std::string_view packet, std::string_view name, std::size_t from) {
  std::string opener(1, '<');
  opener += name;
  for (std::size_t at = packet.find(opener, from); at != std::string_view::npos; at = packet.find(opener, at + 1)) {
    const std::size_t after = at + opener.size();
    if (after >= packet.size()) return std::nullopt;
    // The byte after the name must end it, so "<dc:title" does not match "<dc:titles". A name that
    // reaches the packet's last byte ends the search.
    if (!isSpace(packet[after]) && packet[after] != '>' && packet[after] != '/') continue;
    const std::size_t close = packet.find('>', after);
    if (close == std::string_view::npos) return std::nullopt;
    return StartTag{at, close};
  }
  return std::nullopt;
}

std::optional<std::string> resourceForm(std::string_view packet, std::string_view name) {
  // Each matching start tag is tried, resuming after the previous '>', until one carries
  // rdf:resource.
  for (auto tag = findStartTag(packet, name, 0); tag; tag = findStartTag(packet, name, tag->close)) {
    if (auto value = attributeIn(packet.substr(tag->open, tag->close - tag->open), "rdf:resource")) return value;
  }
  return std::nullopt;
}

std::optional<std::string> contentForm(std::string_view packet, std::string_view name) {
  const std::string closer = "</" + std::string(name) + ">";
  for (auto tag = findStartTag(packet, name, 0); tag; tag = findStartTag(packet, name, tag->close)) {
    // A '/' right before '>' marks a self-closing tag, which has no content.
    if (packet[tag->close - 1] == '/') continue;  // empty element
    const std::size_t end = packet.find(closer, tag->close);
    // The first element with content decides. If it has no closing tag, as in a cut packet, the
    // search ends with nothing.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view content = packet.substr(tag->close + 1, end - tag->close - 1);
    std::string joined;
    bool anyItem = false;
    for (auto item = findStartTag(content, "rdf:li", 0); item; item = findStartTag(content, "rdf:li", item->close)) {
      if (content[item->close - 1] == '/') continue;
      const std::size_t itemEnd = content.find("</rdf:li>", item->close);
      // An item with no closing tag stops the item scan and keeps what was joined so far.
      if (itemEnd == std::string_view::npos) break;
      const auto value = cleaned(withoutTags(content.substr(item->close + 1, itemEnd - item->close - 1)));
      anyItem = true;
      if (value) joined += (joined.empty() ? "" : "; ") + *value;
    }
    // When items are present but all empty, the result is nothing; it does not fall back to the
    // whole content.
    if (anyItem) {
      if (joined.empty()) return std::nullopt;
      return joined;
    }
    // Tags are stripped before entities are decoded, so "&lt;b&gt;" ends up as the text "<b>"
    // rather than being removed.
    return cleaned(withoutTags(content));
  }
  return std::nullopt;
}

// Only the text is folded, and only A to Z, so the needle must already be lower case.
bool containsFolded(std::string_view text, std::string_view lowerNeedle) {
  if (lowerNeedle.size() > text.size()) return false;
  for (std::size_t at = 0; at + lowerNeedle.size() <= text.size(); ++at) {
    std::size_t i = 0;
    for (; i < lowerNeedle.size(); ++i) {
      char c = text[at + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      if (c != lowerNeedle[i]) break;
    }
    if (i == lowerNeedle.size()) return true;
  }
  return false;
}

struct SourceType {
  std::string_view code;
  std::string_view label;
  bool ai;
};

// Codes are compared exactly with the last path segment of the value, and the first four count as
// AI. An unknown code is shown as itself and counted as provenance.
constexpr std::array<SourceType, 15> kSourceTypes{{
    {"trainedAlgorithmicMedia", "Created by generative AI", true},
    {"compositeWithTrainedAlgorithmicMedia", "Edited with generative AI", true},
    {"algorithmicMedia", "Algorithmic media (no training data)", true},
    {"compositeSynthetic", "Composite with synthetic elements", true},
    {"algorithmicallyEnhanced", "Algorithmically enhanced", false},
    {"digitalCapture", "Digital capture", false},
    {"computationalCapture", "Computational capture", false},
    {"negativeFilm", "Scan of negative film", false},
    {"positiveFilm", "Scan of positive film", false},
    {"print", "Scan of print", false},
    {"minorHumanEdits", "Minor human edits", false},
    {"compositeCapture", "Composite of captures", false},
    {"digitalArt", "Digital art", false},
    {"virtualRecording", "Virtual recording", false},
    {"screenCapture", "Screen capture", false},
}};

struct Property {
  std::string_view name;
  std::string_view label;
  FindingKind kind;
};

// Findings come out in this table order. The two serial-number entries share a label and can each
// add a finding.
constexpr std::array<Property, 16> kProperties{{
    {"photoshop:Credit", "Credit", FindingKind::Provenance},
    {"dc:creator", "Creator", FindingKind::Provenance},
    {"dc:rights", "Rights", FindingKind::Provenance},
    {"xmpRights:WebStatement", "Rights statement", FindingKind::Provenance},
    {"xmp:CreatorTool", "Creator tool", FindingKind::Other},
    {"dc:title", "Title", FindingKind::Text},
    {"dc:description", "Description", FindingKind::Text},
    {"exif:UserComment", "User comment", FindingKind::Text},
    {"tiff:Make", "Camera make", FindingKind::Camera},
    {"tiff:Model", "Camera model", FindingKind::Camera},
    {"exifEX:BodySerialNumber", "Camera serial number", FindingKind::Camera},
    {"aux:SerialNumber", "Camera serial number", FindingKind::Camera},
    {"photoshop:City", "City", FindingKind::Location},
    {"photoshop:State", "State or province", FindingKind::Location},
    {"photoshop:Country", "Country", FindingKind::Location},
    {"Iptc4xmpCore:Location", "Location", FindingKind::Location},
}};

}  // namespace

std::optional<std::string> xmpProperty(std::string_view packet, std::string_view name) {
  if (auto value = attributeIn(packet, name)) return value;
  if (auto value = resourceForm(packet, name)) return value;
  return contentForm(packet, name);
}

void parseXmpPacket(std::string_view packet, FindingCollector& collector, const std::string& source) {
  // Remembered so the AI fallback below looks only at findings this call adds.
  const std::size_t first = collector.size();
  if (const auto type = xmpProperty(packet, "Iptc4xmpExt:DigitalSourceType")) {
    const std::size_t slash = type->rfind('/');
    // A URI keeps only its last segment: ".../digitalsourcetype/trainedAlgorithmicMedia" gives
    // "trainedAlgorithmicMedia". A bare code is used whole.
    const std::string code = slash == std::string::npos ? *type : type->substr(slash + 1);
    std::string label = code;
    bool ai = false;
    for (const SourceType& known : kSourceTypes) {
      if (known.code == code) {
        label = known.label;
        ai = known.ai;
      }
    }
    // Added directly rather than through addText, so this label is never retagged and no raw copy
    // is kept.
    collector.add({ai ? FindingKind::Ai : FindingKind::Provenance, "Digital source type",
                   detailText(label + " (" + code + ")"), std::nullopt, source, true});
  }
  for (const Property& property : kProperties) {
    if (const auto value = xmpProperty(packet, property.name))
      collector.addText(std::string(property.label), *value, source, property.kind);
  }
  const auto latitude = xmpProperty(packet, "exif:GPSLatitude");
  const auto longitude = xmpProperty(packet, "exif:GPSLongitude");
  // Either coordinate alone still gives a finding; both are joined with ", ", as in "48,51.5N,
  // 2,17.4E".
  if (latitude || longitude) {
    std::string position = latitude ? *latitude : "";
    if (longitude) position += (position.empty() ? "" : ", ") + *longitude;
    collector.addText("GPS position", position, source, FindingKind::Location);
  }
  // Matched case-insensitively anywhere in the packet, values included.
  if (containsFolded(packet, "c2pa") || containsFolded(packet, "contentauth") ||
      containsFolded(packet, "content credentials")) {
    collector.add({FindingKind::Provenance, "Content Credentials reference", "The XMP packet points to a C2PA manifest",
                   std::nullopt, source, true});
  }
  bool anyAi = false;
  for (std::size_t i = first; i < collector.size(); ++i)
    anyAi = anyAi || collector.findings()[i].kind == FindingKind::Ai;
  // An Ai finding from this call, including a retagged text, already names the tool.
  if (!anyAi) {
    if (const auto name = aiName(packet))
      collector.add({FindingKind::Ai, "AI tool mentioned", std::string(*name), std::nullopt, source, true});
  }
  // The raw copy is the trimmed packet, while the size in the detail counts the packet as given.
  const std::string whole = trimmed(packet);
  collector.add(
      {FindingKind::Other, "XMP packet", "XML metadata, " + engineSizeText(packet.size()), whole, source, true});
}

}  // namespace brambix::metadata
