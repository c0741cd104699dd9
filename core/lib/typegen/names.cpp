/*
 * Turns JSON keys into identifiers. splitWords breaks a key into ASCII words, which pascalCase,
 * camelCase and snakeCase join in their styles. singular trims plural endings. typeName and
 * safeName handle empty, digit-led and reserved results. UniqueNames numbers repeats. Every
 * character test is ASCII-only and ignores the locale, so any other byte ends a word.
 */
#include "core/lib/typegen/names.h"

#include <algorithm>
#include <array>

#include "core/lib/json/reader_positions.h"

namespace brambix::typegen {
namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isLower(c) || isUpper(c) || isDigit(c); }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string lowered(std::string word) {
  for (char& c : word) c = lower(c);
  return word;
}

std::string capitalised(std::string word) {
  if (!word.empty()) word[0] = upper(word[0]);
  return word;
}

// Matched against the lowered word, so "Id" and "ID" both become "ID" with acronyms on.
constexpr std::array<std::string_view, 14> kAcronyms = {"id",  "url",  "uri", "api",  "http", "https", "json",
                                                        "xml", "html", "sql", "uuid", "ip",   "css",   "ui"};

// Matched exactly after Pascal casing, so "String" becomes "StringType" but "string" becomes
// "String" first and then "StringType" too.
constexpr std::array<std::string_view, 36> kReservedTypeNames = {
    "Any",          "Array",  "Boolean", "Bool",   "BaseModel", "Codable",     "Data",   "Date",  "Double",
    "Error",        "False",  "Field",   "Float",  "Int",       "JsonElement", "List",   "Long",  "Map",
    "None",         "Number", "Object",  "Option", "Optional",  "Record",      "Result", "Self",  "SerialName",
    "Serializable", "Set",    "String",  "True",   "Type",      "Union",       "Unit",   "Value", "Vec"};

// Length in UTF-16 code units, as the engine counts a string's length.
std::size_t unitLength(std::string_view text) {
  return static_cast<std::size_t>(json::positionAt(text, text.size()).offset);
}

}  // namespace

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto finish = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!isWordChar(c)) {
      finish();
      continue;
    }
    // Examples: "userName" splits as user|Name, "a2B" as a2|B, and "HTTPServer" as HTTP|Server,
    // since the S before "e" ends the capital run. A digit never starts a word, so "item2" stays
    // whole.
    if (i > 0 && isUpper(c)) {
      const char previous = text[i - 1];
      const bool afterLower = isLower(previous) || isDigit(previous);
      const bool endsCapitalRun = isUpper(previous) && i + 1 < text.size() && isLower(text[i + 1]);
      if (afterLower || endsCapitalRun) finish();
    }
    word += c;
  }
  finish();
  return words;
}

std::string pascalCase(std::string_view text, bool acronyms) {
  std::string out;
  for (std::string& word : splitWords(text)) {
    const std::string low = lowered(word);
    // With acronyms, "user_id" gives "UserID", and without them "UserId".
    if (acronyms && std::find(kAcronyms.begin(), kAcronyms.end(), low) != kAcronyms.end()) {
      for (const char c : low) out += upper(c);
    } else {
      out += capitalised(std::move(word));
    }
  }
  return out;
}

std::string camelCase(std::string_view text) {
  std::string out;
  bool first = true;
  for (std::string& word : splitWords(text)) {
    // Only the first word is lowered in full. Later words get just their first letter raised, so
    // "user_URL" gives "userURL".
    out += first ? lowered(std::move(word)) : capitalised(std::move(word));
    first = false;
  }
  return out;
}

std::string snakeCase(std::string_view text) {
  std::string out;
  for (std::string& word : splitWords(text)) {
    if (!out.empty()) out += '_';
    out += lowered(std::move(word));
  }
  return out;
}

std::string singular(std::string_view word) {
  const auto ends = [&](std::string_view tail) { return word.ends_with(tail); };
  const std::size_t length = unitLength(word);
  // The length is counted in UTF-16 units. "cities" gives "city", but "ties" (4 units) falls
  // through to the plain "s" rule and gives "tie".
  if (ends("ies") && length > 4) return std::string(word.substr(0, word.size() - 3)) + "y";
  // Words ending in ss, us or is are kept, for example "status", "class" and "axis".
  if (ends("ss") || ends("us") || ends("is")) return std::string(word);
  // Drops "es", so "boxes" gives "box" and "classes" gives "class".
  if (ends("ches") || ends("shes") || ends("xes") || ends("zes") || ends("sses")) {
    return std::string(word.substr(0, word.size() - 2));
  }
  // "users" gives "user", but a lone "s" is kept.
  if (ends("s") && length > 1) return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

bool startsWithDigit(std::string_view text) { return !text.empty() && isDigit(text.front()); }

std::string typeName(std::string_view hint) {
  std::string name = pascalCase(hint);
  if (name.empty()) return "Item";
  // Example: "2nd" gives "T2nd".
  if (startsWithDigit(name)) name = "T" + name;
  if (std::find(kReservedTypeNames.begin(), kReservedTypeNames.end(), name) != kReservedTypeNames.end()) {
    name += "Type";
  }
  return name;
}

std::string safeName(std::string name, std::string_view fallback) {
  if (name.empty()) return std::string(fallback);
  if (startsWithDigit(name)) return "_" + name;
  return name;
}

std::string UniqueNames::take(const std::string& name) {
  std::string candidate = name;
  // The number is appended to the original name, not to the last candidate. With "a" and "a2"
  // taken, take("a") returns "a3" and reserves it.
  for (int n = 2; taken_.contains(candidate); ++n) candidate = name + std::to_string(n);
  taken_.insert(candidate);
  return candidate;
}

}  // namespace brambix::typegen
