/*
 * Maps metadata keys to a display label and a FindingKind, and rewrites ISO 6709 position strings
 * for display. metadataItemName checks a fixed table first. Four-byte ©-types are matched by their
 * last three bytes; other keys are matched after plainKey lowers them and strips the QuickTime
 * prefix and a language suffix. If no table entry matches, it falls back to keyword matching.
 * locationText finds the first two signed numbers with signedNumber and tidies each with
 * unsignedText, and tagKind does keyword matching alone on an upper-case Matroska tag name.
 */
#include "core/tools/video-metadata/item_names.h"

#include <array>
#include <cstdlib>

#include "core/lib/metadata/byte_text.h"

namespace brambix::video_metadata {
namespace {

using metadata::FindingKind;

struct Known {
  std::string_view key;
  std::string_view label;
  FindingKind kind;
};

// The ©-keys by their last three letters (the © is 0xA9 in the box type).
constexpr std::array<Known, 15> kCopyrightKeys{{
    {"xyz", "GPS position", FindingKind::Location},
    {"mak", "Camera make", FindingKind::Camera},
    {"mod", "Camera model", FindingKind::Camera},
    {"day", "Creation date", FindingKind::Camera},
    {"swr", "Software", FindingKind::Other},
    {"too", "Encoder", FindingKind::Other},
    {"enc", "Encoded by", FindingKind::Other},
    {"nam", "Title", FindingKind::Text},
    {"cmt", "Comment", FindingKind::Text},
    {"des", "Description", FindingKind::Text},
    {"inf", "Information", FindingKind::Text},
    {"ART", "Artist", FindingKind::Provenance},
    {"aut", "Author", FindingKind::Provenance},
    {"cpy", "Copyright", FindingKind::Provenance},
    {"prd", "Producer", FindingKind::Provenance},
}};

// Compared with plainKey's output, so entries are lower case with neither the QuickTime prefix nor
// a language suffix; several keys share one label.
constexpr std::array<Known, 19> kNamedKeys{{
    {"title", "Title", FindingKind::Text},
    {"comment", "Comment", FindingKind::Text},
    {"description", "Description", FindingKind::Text},
    {"location", "GPS position", FindingKind::Location},
    {"location.iso6709", "GPS position", FindingKind::Location},
    {"location.name", "Location name", FindingKind::Location},
    {"make", "Camera make", FindingKind::Camera},
    {"model", "Camera model", FindingKind::Camera},
    {"creationdate", "Creation date", FindingKind::Camera},
    {"creation_time", "Creation date", FindingKind::Camera},
    {"date", "Creation date", FindingKind::Camera},
    {"com.android.version", "Android version", FindingKind::Camera},
    {"com.android.capture.fps", "Capture frame rate", FindingKind::Camera},
    {"software", "Software", FindingKind::Other},
    {"encoder", "Encoder", FindingKind::Other},
    {"content.identifier", "Content identifier", FindingKind::Other},
    {"author", "Author", FindingKind::Provenance},
    {"artist", "Artist", FindingKind::Provenance},
    {"copyright", "Copyright", FindingKind::Provenance},
}};

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (const auto word : words)
    if (text.find(word) != std::string_view::npos) return true;
  return false;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Without "com.apple.quicktime." and a language suffix such as "-eng".
std::string plainKey(std::string_view key) {
  std::string name = lower(key);
  constexpr std::string_view kApple = "com.apple.quicktime.";
  if (name.rfind(kApple, 0) == 0) name.erase(0, kApple.size());
  const std::size_t dash = name.rfind('-');
  // A suffix counts only when exactly three characters follow the last dash and all are a–z:
  // "title-eng" becomes "title", while "title-en" or "a-b12" keep their dash.
  if (dash != std::string::npos && name.size() - dash == 4) {
    bool letters = true;
    for (std::size_t i = dash + 1; i < name.size(); ++i) letters = letters && name[i] >= 'a' && name[i] <= 'z';
    if (letters) name.erase(dash);
  }
  return name;
}

// A signed decimal number at the start of `text`; its length, or 0.
std::size_t signedNumber(std::string_view text) {
  // A sign must come first, and at least one digit must follow among the digits and dots, so "+"
  // and "+." give 0. For "+48.8584+002.2945/" the scan stops at the second '+' and returns 8.
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return 0;
  std::size_t at = 1;
  bool digits = false;
  while (at < text.size() && ((text[at] >= '0' && text[at] <= '9') || text[at] == '.')) {
    digits = digits || text[at] != '.';
    ++at;
  }
  return digits ? at : 0;
}

std::string unsignedText(std::string_view number) {
  std::string text(number[0] == '+' ? number.substr(1) : number);
  // Leading zeros of the whole part are padding in ISO 6709 ("+002.2945").
  const bool negative = !text.empty() && text[0] == '-';
  std::string digits = negative ? text.substr(1) : text;
  while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') digits.erase(0, 1);
  return (negative ? "-" : "") + digits;
}

}  // namespace

ItemName metadataItemName(std::string_view key) {
  // Only the last three bytes of a 0xA9 key are compared, and case-sensitively, so "ART" and "art"
  // differ.
  if (key.size() == 4 && static_cast<unsigned char>(key[0]) == 0xA9) {
    for (const Known& known : kCopyrightKeys)
      if (known.key == key.substr(1)) return {std::string(known.label), known.kind};
    // An unknown ©-type is shown by its raw bytes read as Latin-1, © included.
    return {metadata::latin1ToUtf8(metadata::asBytes(key)), FindingKind::Text};
  }
  const std::string name = plainKey(key);
  for (const Known& known : kNamedKeys)
    if (known.key == name) return {std::string(known.label), known.kind};
  // Keyword order sets priority: a name holding both "gps" and "model" is a location.
  FindingKind kind = FindingKind::Text;
  if (containsAny(name, {"location", "gps", "latitude", "longitude"}))
    kind = FindingKind::Location;
  else if (containsAny(name, {"make", "model", "camera", "lens", "device", "serial"}))
    kind = FindingKind::Camera;
  else if (containsAny(name, {"author", "artist", "copyright", "creator", "publisher", "owner"}))
    kind = FindingKind::Provenance;
  // The label is the key as given, not the lowered plain name.
  return {metadata::utf8OrLatin1(metadata::asBytes(key)), kind};
}

std::string locationText(std::string_view value) {
  // If either number is missing the input comes back unchanged; anything after the second number,
  // such as an altitude or the closing '/', is dropped.
  const std::size_t first = signedNumber(value);
  if (first == 0) return std::string(value);
  const std::size_t second = signedNumber(value.substr(first));
  if (second == 0) return std::string(value);
  return unsignedText(value.substr(0, first)) + ", " + unsignedText(value.substr(first, second));
}

// Matching is case-sensitive, so callers upper-case the name first; "DATE_RECORDED" matches DATE
// and is a camera finding, and a name matching no list is plain text.
FindingKind tagKind(std::string_view upperName) {
  if (containsAny(upperName, {"LOCATION", "GPS", "COORDINATES"})) return FindingKind::Location;
  if (containsAny(upperName, {"MAKE", "MODEL", "CAMERA", "DEVICE", "DATE", "TIME"})) return FindingKind::Camera;
  if (containsAny(upperName, {"ARTIST", "AUTHOR", "COPYRIGHT", "PUBLISHER", "PRODUCER", "DIRECTOR"}))
    return FindingKind::Provenance;
  if (containsAny(upperName, {"ENCODER", "SOFTWARE", "WRITING"})) return FindingKind::Other;
  return FindingKind::Text;
}

}  // namespace brambix::video_metadata
