/*
 * Turns the tools argument into a ToolManifest in three steps a caller runs in order.
 * readToolManifest checks only the JSON shape and stops at the first wrong key, checkToolManifest
 * applies the size and character limits, and serializeToolManifest writes the fixed text layout
 * without checking anything itself. Shape errors name the key path, such as `tools[2].name`, while
 * limit errors are fixed sentences.
 */
#include "host/app/tool_manifest.h"

#include <limits>

#include "core/lib/js/json_quote_utf8.h"
#include "host/app/unicode_blank.h"

namespace brambix::host {
namespace {

using nlohmann::json;

// All byte limits count UTF-8 bytes, not characters, so a 100-byte name may hold as few as 25
// four-byte characters.
constexpr std::size_t kMaxTools = 500;
constexpr std::size_t kMaxHeaderBytes = 32;  // appVersion, scheme
constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxNameBytes = 100;  // name, category
constexpr std::size_t kMaxKeywords = 32;
constexpr std::size_t kMaxKeywordBytes = 64;

// Not blank and at most `limit` bytes of UTF-8.
bool fits(const std::string& text, std::size_t limit) { return text.size() <= limit && !isBlank(text); }

// Only lowercase ASCII letters, digits and '-', from 1 to 64 bytes: "json-format" passes, "Json"
// and "a_b" fail.
bool isToolId(const std::string& id) {
  if (id.empty() || id.size() > kMaxIdBytes) return false;
  for (const char c : id) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

// An empty keyword list is allowed; each keyword, the name and the category must be non-blank and
// within their byte limits.
bool entryIsValid(const ToolEntry& tool) {
  if (!isToolId(tool.id)) return false;
  if (tool.keywords.size() > kMaxKeywords) return false;
  for (const std::string& keyword : tool.keywords) {
    if (!fits(keyword, kMaxKeywordBytes)) return false;
  }
  return fits(tool.name, kMaxNameBytes) && fits(tool.category, kMaxNameBytes);
}

// Reads `record[key]` as text into `out`; otherwise says where the shape is wrong.
std::optional<std::string> readText(const json& record, const char* key, const std::string& where, std::string& out) {
  const auto found = record.find(key);
  // For nested records `where` already ends in a dot, so a missing name in the third tool reads
  // "missing `tools[2].name`"; top-level keys pass an empty prefix.
  if (found == record.end()) return "missing `" + where + key + "`";
  if (!found->is_string()) return "`" + where + key + "` must be a string";
  out = found->get<std::string>();
  return std::nullopt;
}

std::optional<std::string> readEntry(const json& record, const std::string& where, ToolEntry& out) {
  if (!record.is_object()) return "`" + where + "` must be an object";
  const std::string at = where + ".";
  if (auto problem = readText(record, "id", at, out.id)) return problem;
  if (auto problem = readText(record, "name", at, out.name)) return problem;
  if (auto problem = readText(record, "category", at, out.category)) return problem;
  const auto keywords = record.find("keywords");
  if (keywords == record.end()) return "missing `" + at + "keywords`";
  if (!keywords->is_array()) return "`" + at + "keywords` must be a list of strings";
  for (const json& keyword : *keywords) {
    if (!keyword.is_string()) return "`" + at + "keywords` must be a list of strings";
    // Keywords are appended to `out` as they are read, so a later non-string element leaves `out`
    // partly filled; the caller drops it on any problem.
    out.keywords.push_back(keyword.get<std::string>());
  }
  return std::nullopt;
}

void appendQuoted(std::string& out, const std::string& text) {
  // The input came through a JSON parser, so it is valid UTF-8; the shared
  // routine quotes exactly as JSON.stringify does.
  js::appendJsonQuotedUtf8(out, text);
}

// Keys are written unescaped, so only literal keys with no quotes or backslashes may be passed.
void appendField(std::string& out, const char* indent, const char* key) {
  out += indent;
  out += '"';
  out += key;
  out += "\": ";
}

}  // namespace

std::variant<ToolManifest, std::string> readToolManifest(const json& record) {
  if (!record.is_object()) return std::string("expected an object");
  ToolManifest manifest;
  const auto version = record.find("version");
  if (version == record.end()) return std::string("missing `version`");
  // The parser reads every non-negative integer as unsigned; negative ones and
  // fractions are of other kinds.
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    return std::string("`version` must be an unsigned 32-bit integer");
  }
  manifest.version = static_cast<std::uint32_t>(version->get<std::uint64_t>());
  if (auto problem = readText(record, "appVersion", "", manifest.appVersion)) return *problem;
  if (auto problem = readText(record, "scheme", "", manifest.scheme)) return *problem;
  const auto tools = record.find("tools");
  if (tools == record.end()) return std::string("missing `tools`");
  if (!tools->is_array()) return std::string("`tools` must be a list");
  manifest.tools.reserve(tools->size());
  for (std::size_t i = 0; i < tools->size(); ++i) {
    ToolEntry entry;
    // Each entry is labelled by its index, and the first malformed one ends the whole read.
    if (auto problem = readEntry((*tools)[i], "tools[" + std::to_string(i) + "]", entry)) {
      return *problem;
    }
    manifest.tools.push_back(std::move(entry));
  }
  return manifest;
}

std::optional<std::string> checkToolManifest(const ToolManifest& manifest) {
  if (manifest.tools.empty() || manifest.tools.size() > kMaxTools) {
    return "The tool list is empty or too long.";
  }
  // Blank here also covers empty, so an empty appVersion or scheme is refused.
  if (!fits(manifest.appVersion, kMaxHeaderBytes) || !fits(manifest.scheme, kMaxHeaderBytes)) {
    return "The manifest version or scheme is invalid.";
  }
  for (const ToolEntry& tool : manifest.tools) {
    // The message carries the entry's id as given, which may be the very field that failed.
    if (!entryIsValid(tool)) return "Invalid tool entry: " + tool.id;
  }
  return std::nullopt;
}

std::string serializeToolManifest(const ToolManifest& manifest) {
  std::string out = "{\n";
  appendField(out, "  ", "version");
  out += std::to_string(manifest.version) + ",\n";
  appendField(out, "  ", "appVersion");
  appendQuoted(out, manifest.appVersion);
  out += ",\n";
  appendField(out, "  ", "scheme");
  appendQuoted(out, manifest.scheme);
  out += ",\n";
  appendField(out, "  ", "tools");
  // An empty list is written as "[]" on the tools line; checkToolManifest refuses that case, but
  // serializing does not depend on the check.
  if (manifest.tools.empty()) {
    out += "[]\n}";
    return out;
  }
  out += "[\n";
  for (std::size_t i = 0; i < manifest.tools.size(); ++i) {
    const ToolEntry& tool = manifest.tools[i];
    out += "    {\n";
    appendField(out, "      ", "id");
    appendQuoted(out, tool.id);
    out += ",\n";
    appendField(out, "      ", "name");
    appendQuoted(out, tool.name);
    out += ",\n";
    appendField(out, "      ", "category");
    appendQuoted(out, tool.category);
    out += ",\n";
    appendField(out, "      ", "keywords");
    if (tool.keywords.empty()) {
      out += "[]";
    } else {
      out += "[\n";
      for (std::size_t k = 0; k < tool.keywords.size(); ++k) {
        out += "        ";
        appendQuoted(out, tool.keywords[k]);
        // Commas separate items and none follows the last, so keywords ["a","b"] become two
        // indented lines, only the first ending in a comma.
        out += k + 1 < tool.keywords.size() ? ",\n" : "\n";
      }
      out += "      ]";
    }
    out += i + 1 < manifest.tools.size() ? "\n    },\n" : "\n    }\n";
  }
  out += "  ]\n}";
  return out;
}

}  // namespace brambix::host
