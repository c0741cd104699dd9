/*
 * Writes a Document as block-style YAML through an iterative walk with a frame stack. Scalars and
 * empty containers go inline, and strings use JSON quoting patched for YAML. Indentation lives in
 * one prefix string: each open container adds two characters, and an array adds "- ", which turns
 * into spaces once its first line is out. The sink is pulsed after every step.
 */
#include "core/lib/json/yaml_writer.h"

#include <array>
#include <cctype>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/number_output.h"

namespace brambix::json {

namespace {

// The length of a character YAML needs escaped at `p`, or 0.
std::size_t unsafeForYaml(const unsigned char* p, std::size_t left, unsigned& unit) {
  // DEL: the escape unit is the byte itself.
  if (p[0] == 0x7F) {
    unit = 0x7F;
    return 1;
  }
  // C1 controls U+0080 to U+009F, encoded as C2 80 to C2 9F, so the second byte is the code point
  // (C2 85 gives 0x85).
  if (p[0] == 0xC2 && left >= 2 && p[1] >= 0x80 && p[1] <= 0x9F) {
    unit = p[1];
    return 2;
  }
  if (left >= 3 && ((p[0] == 0xE2 && p[1] == 0x80 && (p[2] == 0xA8 || p[2] == 0xA9)) ||
                    (p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) ||
                    (p[0] == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)))) {
    // Decodes the three-byte sequence: E2 80 A8 gives (2 << 12) | (0 << 6) | 0x28 = 0x2028.
    unit = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    return 3;
  }
  return 0;
}

bool isBlankContainer(const Document& document, ValueId value) {
  const Kind kind = document.kind(value);
  return (kind == Kind::Array && document.items(value).empty()) ||
         (kind == Kind::Object && document.members(value).empty());
}

// Only containers with entries go on the stack. appendScalar writes the empty ones as [] or {}.
bool isOpenable(const Document& document, ValueId value) {
  const Kind kind = document.kind(value);
  return (kind == Kind::Array || kind == Kind::Object) && !isBlankContainer(document, value);
}

void appendScalar(std::string& out, const Document& document, ValueId value) {
  switch (document.kind(value)) {
    case Kind::Null: out.append("null", 4); break;
    case Kind::Boolean: out.append(document.boolean(value) ? "true" : "false"); break;
    case Kind::Number: appendJsonNumber(out, document.number(value)); break;
    case Kind::ExactNumber: out.append(document.text(value)); break;
    // Strings are quoted even as values, so none can be read back as a number, boolean or null.
    case Kind::String: appendYamlQuoted(out, document.text(value)); break;
    case Kind::Array: out.append("[]", 2); break;
    case Kind::Object: out.append("{}", 2); break;
  }
}

void appendKey(std::string& out, std::string_view key) {
  if (isBareYamlKey(key)) {
    out.append(key);
  } else {
    appendYamlQuoted(out, key);
  }
}

struct Frame {
  ValueId container;
  std::uint32_t index;
  std::size_t prefixLength;  // the line prefix to restore when the container ends
};

}  // namespace

bool isBareYamlKey(std::string_view key) {
  // The first byte must be an ASCII letter or "_", and the loop below rejects any byte of 0x80 or
  // more.
  if (key.empty() || !(std::isalpha(static_cast<unsigned char>(key[0])) || key[0] == '_')) return false;
  for (char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || !(std::isalnum(u) || c == '_' || c == '-')) return false;
  }
  // Every word in the list has at most five letters, so longer keys need no comparison.
  if (key.size() > 5) return true;
  std::string lower;
  // The comparison ignores case, so "Yes", "NULL" and "OFF" are quoted too.
  for (char c : key) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  static constexpr std::array<std::string_view, 9> kReadAsOtherTypes = {"null", "true", "false", "yes", "no",
                                                                        "on",   "off",  "y",     "n"};
  for (std::string_view word : kReadAsOtherTypes)
    if (lower == word) return false;
  return true;
}

void appendYamlQuoted(std::string& out, std::string_view utf8) {
  const std::size_t start = out.size();
  js::appendJsonQuotedUtf8(out, utf8);
  const auto* p = reinterpret_cast<const unsigned char*>(out.data());
  std::size_t i = start;
  for (; i < out.size(); ++i) {
    unsigned unit = 0;
    // The lead-byte test keeps unsafeForYaml off almost every byte.
    if ((p[i] == 0x7F || p[i] == 0xC2 || p[i] == 0xE2 || p[i] == 0xEF) && unsafeForYaml(p + i, out.size() - i, unit))
      break;
  }
  if (i == out.size()) return;  // the usual case: nothing to change
  // Only when a character must change is the quoted text copied and rewritten.
  std::string quoted = out.substr(start);
  out.resize(start);
  const auto* q = reinterpret_cast<const unsigned char*>(quoted.data());
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t j = 0; j < quoted.size();) {
    unsigned unit = 0;
    const std::size_t length = unsafeForYaml(q + j, quoted.size() - j, unit);
    if (length == 0) {
      out.push_back(quoted[j++]);
      continue;
    }
    const char escape[6] = {
        '\\', 'u', kHex[unit >> 12], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    out.append(escape, 6);
    j += length;
  }
}

bool writeYaml(const Document& document, ValueId value, TextSink& sink) {
  std::string& out = sink.text;
  // A scalar or empty root is written as one line with no newline.
  if (!isOpenable(document, value)) {
    appendScalar(out, document, value);
    return sink.pulse();
  }
  // The prefix of the next line: two characters per open level, "- " for an
  // array item whose first line is still to come, else two spaces. Once a line
  // is written every pending dash has had its line.
  std::string prefix;
  // Positions in prefix from dashesFrom on may still hold dashes that have not yet had their line.
  std::size_t dashesFrom = 0;
  bool firstLine = true;
  auto startLine = [&] {
    if (!firstLine) out.push_back('\n');
    firstLine = false;
    out.append(prefix);
    // After the prefix is written, pending dashes turn into spaces. [[1,2]] therefore gives "- -
    // 1" and then "  - 2".
    for (std::size_t i = dashesFrom; i < prefix.size(); ++i) prefix[i] = ' ';
    dashesFrom = prefix.size();
  };
  std::vector<Frame> stack{{value, 0, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const ValueId container = frame.container;
    if (document.kind(container) == Kind::Array) {
      const auto items = document.items(container);
      if (frame.index == items.size()) {
        // Returning to the parent's prefix length drops this container's two characters.
        prefix.resize(frame.prefixLength);
        // Keeps dashesFrom inside the shortened prefix, so a later startLine clears only dashes
        // added after this point.
        dashesFrom = std::min(dashesFrom, prefix.size());
        stack.pop_back();
        continue;
      }
      const ValueId item = items[frame.index++];
      if (isOpenable(document, item)) {
        const std::size_t length = prefix.size();
        prefix.append("- ", 2);
        stack.push_back({item, 0, length});
      } else {
        // A scalar or empty item is written at once, after any pending dashes of the enclosing
        // items.
        startLine();
        out.append("- ", 2);
        appendScalar(out, document, item);
      }
    } else {
      const auto members = document.members(container);
      if (frame.index == members.size()) {
        prefix.resize(frame.prefixLength);
        dashesFrom = std::min(dashesFrom, prefix.size());
        stack.pop_back();
        continue;
      }
      const Member member = members[frame.index++];
      startLine();
      appendKey(out, document.text(member.key));
      if (isOpenable(document, member.value)) {
        // A non-empty value starts on the following lines, two columns deeper than the key.
        out.push_back(':');
        const std::size_t length = prefix.size();
        prefix.append("  ", 2);
        stack.push_back({member.value, 0, length});
      } else {
        out.append(": ", 2);
        appendScalar(out, document, member.value);
      }
    }
    // Pulses after every line or container step, so a streaming sink keeps its buffer near one
    // chunk.
    if (!sink.pulse()) return false;
  }
  return sink.pulse();
}

std::string formatYaml(const Document& document, ValueId value) {
  CollectingSink sink;
  writeYaml(document, value, sink);
  return std::move(sink.text);
}

}  // namespace brambix::json
