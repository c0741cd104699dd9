/*
 * Turns per-kind repair counts into the notice sentence. kPhrases gives each Repair kind a
 * singular phrase and the two pieces around a plural count. A profile groups the kinds that mark
 * one source language. When exactly one profile's markers were counted, the notice names that
 * language first and leaves out the kinds it implies; every other counted kind is listed in enum
 * order.
 */
#include "core/lib/json/repairs.h"

#include <string_view>

namespace brambix::json {

namespace {

// For utf16 and wrapper, before and after are empty, because only the singular text is ever used
// for them.
struct Phrase {
  std::string_view one;
  std::string_view before;  // "<before><n><after>" when the count is not 1
  std::string_view after;
};

// noticeSentence indexes this by the kind's number, so the entries must follow the order of the
// Repair enum.
constexpr std::array<Phrase, kRepairKinds> kPhrases{{
    {"read the text as UTF-16", "", ""},
    {"replaced 1 byte that is not UTF-8", "replaced ", " bytes that are not UTF-8"},
    {"quoted 1 key", "quoted ", " keys"},
    {"converted 1 single-quoted string", "converted ", " single-quoted strings"},
    {"removed 1 string prefix", "removed ", " string prefixes"},
    {"converted 1 Python constant", "converted ", " Python constants"},
    {"converted 1 tuple to an array", "converted ", " tuples to arrays"},
    {"replaced 1 => separator with colons", "replaced ", " => separators with colons"},
    {"converted 1 symbol to strings", "converted ", " symbols to strings"},
    {"converted 1 nil to null", "converted ", " nils to null"},
    {"removed 1 comment", "removed ", " comments"},
    {"removed 1 trailing comma", "removed ", " trailing commas"},
    {"added 1 missing comma", "added ", " missing commas"},
    {"dropped 1 undefined property", "dropped ", " undefined properties"},
    {"changed 1 undefined array item to null", "changed ", " undefined array items to null"},
    {"rewrote 1 number in JSON form", "rewrote ", " numbers in JSON form"},
    {"fixed 1 string escape", "fixed ", " string escapes"},
    {"escaped 1 control character", "escaped ", " control characters"},
    {"removed the code around the value", "", ""},
}};

// One bit per kind, so all kinds share one 32-bit mask.
constexpr std::uint32_t bit(Repair kind) { return 1u << static_cast<unsigned>(kind); }

struct Profile {
  std::string_view name;
  std::uint32_t markers;
  // Counted kinds in this mask are dropped from the list once the language is named.
  std::uint32_t implied;  // kinds not listed separately when the profile is named
};

// These kinds are implied by every profile.
constexpr std::uint32_t kQuotesKeysEscapes = bit(Repair::singleQuote) | bit(Repair::unquotedKey) | bit(Repair::escape);
constexpr std::uint32_t kPythonMarkers = bit(Repair::pythonConstant) | bit(Repair::tuple) | bit(Repair::stringPrefix);
constexpr std::uint32_t kRubyMarkers = bit(Repair::rubyArrow) | bit(Repair::symbol) | bit(Repair::nil);
constexpr std::uint32_t kJavaScriptMarkers = bit(Repair::undefinedProperty) | bit(Repair::undefinedItem);

// JavaScript's markers are not in its implied set, so undefined properties and items are still
// listed with their counts after the language is named.
constexpr Profile kProfiles[] = {
    {"Python", kPythonMarkers, kPythonMarkers | kQuotesKeysEscapes},
    {"Ruby", kRubyMarkers, kRubyMarkers | kQuotesKeysEscapes},
    {"JavaScript", kJavaScriptMarkers, kQuotesKeysEscapes},
};

}  // namespace

std::string noticeSentence(const RepairCounts& repairs, std::size_t topLevelValues) {
  const Profile* named = nullptr;
  int profilesSeen = 0;
  std::uint32_t counted = 0;
  // counted is the mask of kinds with a nonzero count.
  for (std::size_t i = 0; i < kRepairKinds; ++i) {
    if (repairs.counts[i] > 0) counted |= 1u << i;
  }
  for (const Profile& profile : kProfiles) {
    if (counted & profile.markers) {
      named = &profile;
      ++profilesSeen;
    }
  }
  // With no markers, or with markers of two profiles (a Python constant and a Ruby nil), no
  // language is named and every kind is listed.
  if (profilesSeen != 1) named = nullptr;

  std::string phrases;
  auto addPhrase = [&phrases](std::string_view text) {
    if (!phrases.empty()) phrases += "; ";
    phrases += text;
  };
  if (named) {
    // phrases is empty here, so addPhrase adds no separator before the language.
    addPhrase("converted from a ");
    phrases += named->name;
    phrases += " literal";
  }
  for (std::size_t i = 0; i < kRepairKinds; ++i) {
    const auto kind = static_cast<Repair>(i);
    const std::uint64_t count = repairs[kind];
    // Example: pythonConstant 2 and comment 1 give "converted from a Python literal; removed 1
    // comment"; the constants are implied.
    if (count == 0 || (named && (named->implied & bit(kind)))) continue;
    const Phrase& phrase = kPhrases[i];
    // utf16 and wrapper always use the singular text; any other kind uses it only for a count of
    // 1. For a count of 3, comment gives "removed 3 comments".
    if (count == 1 || kind == Repair::wrapper || kind == Repair::utf16) {
      addPhrase(phrase.one);
    } else {
      addPhrase(std::string(phrase.before) + std::to_string(count) + std::string(phrase.after));
    }
  }

  std::string notice;
  // A single top-level value adds no NDJSON sentence, so nothing repaired gives an empty notice.
  if (topLevelValues > 1) notice = "Read " + std::to_string(topLevelValues) + " NDJSON lines as an array.";
  if (!phrases.empty()) {
    if (!notice.empty()) notice += ' ';
    notice += "Repaired: " + phrases + ".";
  }
  return notice;
}

}  // namespace brambix::json
