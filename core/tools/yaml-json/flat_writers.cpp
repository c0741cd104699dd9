/*
 * Converts a JSON document whose top level is an object into .env or .properties lines.
 * readTopObject parses the text strictly, rejects any other top-level kind, and flattens the data
 * depth-first into Leaf records: one for each scalar or empty container, in document order.
 * writeEnv upper-cases and joins each leaf's parts into a key, and refuses two leaves that end up
 * with the same key. writeProperties uses the dotted and bracketed path as the key. Values are
 * quoted for .env or escaped for .properties, in forms the readers elsewhere in this tool turn
 * back into the same text.
 */
#include "core/tools/yaml-json/flat_writers.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "core/lib/js/number_to_text.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/text/utf16.h"

namespace brambix::yaml_json {
namespace {

using json::Document;
using json::Kind;
using json::ValueId;

// One leaf: its path parts (keys, and list indexes as digits) and its text.
struct Leaf {
  // parts and isIndex always have the same length; isIndex[i] tells whether parts[i] is a list
  // position.
  std::vector<std::string> parts;
  std::vector<bool> isIndex;
  std::string text;
};

// Null gives an empty value. Numbers the reader kept in exact form give their source text
// unchanged; other numbers are formatted the way JavaScript prints them.
std::string leafText(const Document& document, ValueId id) {
  switch (document.kind(id)) {
    case Kind::Null: return "";
    case Kind::Boolean: return document.boolean(id) ? "true" : "false";
    case Kind::Number: return js::numberToJsString(document.number(id));
    case Kind::ExactNumber:
    case Kind::String: return std::string(document.text(id));
    default: return "";  // an empty container below the top
  }
}

// Objects in key order and lists by index, with an explicit stack.
std::vector<Leaf> flatten(const Document& document) {
  std::vector<Leaf> leaves;
  // next is the index of the next child to visit in container.
  struct Frame {
    ValueId container;
    std::size_t next;
  };
  std::vector<Frame> stack{{document.root(), 0}};
  Leaf path;
  while (!stack.empty()) {
    // frame is not used after the push_back further down, which may reallocate the stack.
    Frame& frame = stack.back();
    const bool list = document.kind(frame.container) == Kind::Array;
    const std::size_t size = list ? document.items(frame.container).size() : document.members(frame.container).size();
    // A finished container removes its own path part, which was pushed when its parent stepped
    // into it. The root never had a part, hence the check.
    if (frame.next == size) {
      stack.pop_back();
      if (!path.parts.empty()) {
        path.parts.pop_back();
        path.isIndex.pop_back();
      }
      continue;
    }
    const std::size_t index = frame.next++;
    ValueId value;
    if (list) {
      path.parts.push_back(std::to_string(index));
      value = document.items(frame.container)[index];
    } else {
      const json::Member member = document.members(frame.container)[index];
      path.parts.emplace_back(document.text(member.key));
      value = member.value;
    }
    path.isIndex.push_back(list);
    const Kind kind = document.kind(value);
    const bool container = kind == Kind::Array || kind == Kind::Object;
    const bool empty =
        container && (kind == Kind::Array ? document.items(value).empty() : document.members(value).empty());
    // A non-empty container keeps its part on the path until it is exhausted; a leaf removes its
    // part straight after being recorded.
    if (container && !empty) {
      stack.push_back({value, 0});
      continue;
    }
    // For {"a":{"b":[1,{}]}} this records (a, b, 0) with "1" and (a, b, 1) with "", which pathText
    // writes as a.b[0] and a.b[1].
    leaves.push_back({path.parts, path.isIndex, leafText(document, value)});
    path.parts.pop_back();
    path.isIndex.pop_back();
  }
  return leaves;
}

// a.b[0].c
std::string pathText(const Leaf& leaf) {
  std::string out;
  for (std::size_t i = 0; i < leaf.parts.size(); ++i) {
    if (leaf.isIndex[i]) {
      out += "[" + leaf.parts[i] + "]";
    } else {
      if (i > 0) out.push_back('.');
      out += leaf.parts[i];
    }
  }
  return out;
}

Result<std::vector<Leaf>> readTopObject(std::string_view json, std::string_view label) {
  Document document;
  document.adoptInput(std::string(json));
  std::uint32_t exact = 0;
  if (!json::readStrictJson(document, exact)) return makeError("Could not convert the data.");
  const Kind kind = document.kind(document.root());
  // An array, a null and any scalar each get their own wording; only an object gets flattened.
  const std::string needs = std::string(label) + " needs an object at the top level. The input is ";
  if (kind == Kind::Array) return makeError(needs + "an array.");
  if (kind == Kind::Null) return makeError(needs + "empty.");
  if (kind != Kind::Object) return makeError(needs + "a single value.");
  return flatten(document);
}

bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// databaseURL.max pool -> DATABASE_URL_MAX_POOL: "_" between a lower-case letter
// or digit and an upper-case letter, runs of other characters as one "_", upper case.
std::string envKeyPart(std::string_view part) {
  std::string out;
  bool inRun = false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (isAsciiLetterOrDigit(c) || c == '_') {
      if (c >= 'A' && c <= 'Z' && i > 0 && !inRun) {
        const char before = part[i - 1];
        if ((before >= 'a' && before <= 'z') || (before >= '0' && before <= '9')) out.push_back('_');
      }
      out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      inRun = false;
    } else if (!inRun) {
      out.push_back('_');
      inRun = true;
    }
  }
  return out;
}

// An empty value counts as bare and is written as "KEY=".
bool isBareEnvValue(std::string_view value) {
  for (const char c : value)
    if (!isAsciiLetterOrDigit(c) && std::string_view("_./:@%+,=-").find(c) == std::string_view::npos) return false;
  return true;
}

std::string envValue(std::string_view value) {
  if (isBareEnvValue(value)) return std::string(value);
  // Values holding a single quote or a line break get double quotes with backslash escapes; any
  // other non-bare value is wrapped in single quotes as is, so "a b" becomes 'a b'.
  if (value.find_first_of("'\n\r") != std::string_view::npos) {
    std::string out = "\"";
    for (const char c : value) {
      if (c == '\\')
        out += "\\\\";
      else if (c == '"')
        out += "\\\"";
      else if (c == '\n')
        out += "\\n";
      else if (c == '\r')
        out += "\\r";
      else
        out.push_back(c);
    }
    return out + "\"";
  }
  return "'" + std::string(value) + "'";
}

// Escapes for .properties, per UTF-16 code unit (an astral character gives two \u).
void appendPropertiesText(std::string& out, std::string_view utf8, bool key) {
  const std::u16string units = text::utf8ToUtf16(utf8);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (c == u'\\')
      out += "\\\\";
    else if (c == u'\t')
      out += "\\t";
    else if (c == u'\n')
      out += "\\n";
    else if (c == u'\r')
      out += "\\r";
    else if (c == u'\f')
      out += "\\f";
    else if (c < 32 || c > 126) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else if (key && (c == u' ' || c == u'=' || c == u':' || c == u'#' || c == u'!')) {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (!key && c == u' ' && i == 0) {
      out += "\\ ";
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
}

}  // namespace

// The separator goes between the converted parts. With "_", {"a_b":1,"a":{"b":2}} turns both
// leaves into A_B and fails, naming "a_b" and "a.b"; with "__" they become A_B and A__B.
Result<std::string> writeEnv(std::string_view json, std::string_view separator) {
  auto leaves = readTopObject(json, ".env");
  if (!leaves) return leaves.error();
  std::unordered_map<std::string, std::string> pathOfKey;
  std::string out;
  for (const Leaf& leaf : leaves.value()) {
    std::string key;
    for (std::size_t i = 0; i < leaf.parts.size(); ++i) {
      if (i > 0) key += separator;
      key += envKeyPart(leaf.parts[i]);
    }
    const std::string path = pathText(leaf);
    // The map remembers the first path for each key, so the error can name both sides of a clash.
    const auto [it, added] = pathOfKey.try_emplace(key, path);
    if (!added)
      return makeError("\"" + it->second + "\" and \"" + path + "\" both become " + key + ". Rename one of them.");
    out += key + "=" + envValue(leaf.text) + "\n";
  }
  return out;
}

// No clash check is needed here, because the key is the path itself; "." and brackets in it are
// not escaped.
Result<std::string> writeProperties(std::string_view json) {
  auto leaves = readTopObject(json, ".properties");
  if (!leaves) return leaves.error();
  std::string out;
  for (const Leaf& leaf : leaves.value()) {
    appendPropertiesText(out, pathText(leaf), true);
    out.push_back('=');
    appendPropertiesText(out, leaf.text, false);
    out.push_back('\n');
  }
  return out;
}

}  // namespace brambix::yaml_json
