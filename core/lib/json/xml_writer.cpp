/*
 * Writes a Document as indented XML. The walk uses an explicit frame stack instead of recursion,
 * so nesting depth costs heap, not call stack. element() writes a scalar whole, or opens a
 * non-empty container and pushes a frame. run() then takes one child or one closing tag per step
 * and pulses the sink after each. An array held by a member gets no wrapper tag; its items repeat
 * the member's name at the member's own depth. Names and text pass through xmlElementName and
 * appendXmlText.
 */
#include "core/lib/json/xml_writer.h"

#include <vector>

#include "core/lib/json/number_output.h"

namespace brambix::json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isNameCharacter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

enum class FrameKind : std::uint8_t { Object, Array, MemberArray };

// One open container: index is the next child to write, and name is the tag used to close it (or,
// for MemberArray, the tag repeated for every item).
struct Frame {
  FrameKind kind;
  ValueId container;
  std::uint32_t index;
  std::size_t depth;  // indentation level of the frame's own tags (of its items for MemberArray)
  std::string name;
};

class XmlWriter {
 public:
  // out_ refers to the sink's own buffer, so appends land there directly and a streaming spill
  // simply empties it.
  XmlWriter(const Document& document, TextSink& sink) : document_(document), sink_(sink), out_(sink.text) {}

  bool run(ValueId root) {
    // A scalar or empty root is written completely here, leaves the stack empty and goes straight
    // to the final pulse.
    element("root", root, 0);
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const bool array = frame.kind != FrameKind::Object;
      const std::size_t count =
          array ? document_.items(frame.container).size() : document_.members(frame.container).size();
      if (frame.index == count) {
        // A MemberArray wrote no wrapper tag, so it has none to close.
        if (frame.kind != FrameKind::MemberArray) {
          line(frame.depth);
          out_.append("</", 2);
          out_.append(frame.name);
          out_.push_back('>');
        }
        stack_.pop_back();
        // Closing tags pulse too: a deep value closes thousands of indented
        // elements in a row, which must not pile up in memory.
        if (!sink_.pulse()) return false;
        continue;
      }
      // Index and depth are taken now because element() may push onto stack_ and reallocate it,
      // which leaves `frame` dangling.
      const std::uint32_t at = frame.index++;
      const std::size_t depth = frame.depth;
      switch (frame.kind) {
        case FrameKind::Object: {
          const Member member = document_.members(frame.container)[at];
          memberElement(xmlElementName(document_.text(member.key)), member.value, depth + 1);
          break;
        }
        case FrameKind::Array: element("item", document_.items(frame.container)[at], depth + 1); break;
        case FrameKind::MemberArray: {
          const std::string name = frame.name;  // the frame may move when element() opens another
          // The items stay at the member's depth, as siblings: {"a":[1,2]} gives <a>1</a> and
          // <a>2</a> directly inside <root>.
          element(name, document_.items(frame.container)[at], depth);
          break;
        }
      }
      if (!sink_.pulse()) return false;
    }
    return sink_.pulse();
  }

 private:
  void line(std::size_t depth) {
    // The newline goes before each line except the first, so the output has neither a leading nor
    // a trailing newline.
    if (!first_) out_.push_back('\n');
    first_ = false;
    while (spaces_.size() < depth * 2) spaces_.append(64, ' ');
    out_.append(spaces_.data(), depth * 2);
  }

  void emptyElement(const std::string& name, std::size_t depth) {
    line(depth);
    out_.push_back('<');
    out_.append(name);
    out_.append("/>", 2);
  }

  void openTag(const std::string& name, std::size_t depth) {
    line(depth);
    out_.push_back('<');
    out_.append(name);
    out_.push_back('>');
  }

  void element(const std::string& name, ValueId value, std::size_t depth) {
    switch (document_.kind(value)) {
      case Kind::Object:
        // An empty object or array becomes <name/> and pushes no frame.
        if (document_.members(value).empty()) return emptyElement(name, depth);
        openTag(name, depth);
        stack_.push_back({FrameKind::Object, value, 0, depth, name});
        return;
      case Kind::Array:
        if (document_.items(value).empty()) return emptyElement(name, depth);
        openTag(name, depth);
        stack_.push_back({FrameKind::Array, value, 0, depth, name});
        return;
      default:
        // A scalar takes one line; null writes no text, which gives <name></name>.
        openTag(name, depth);
        appendText(value);
        out_.append("</", 2);
        out_.append(name);
        out_.push_back('>');
        return;
    }
  }

  void memberElement(std::string name, ValueId value, std::size_t depth) {
    if (document_.kind(value) != Kind::Array) return element(name, value, depth);
    // An empty array held by a member still produces one empty element with the member's name.
    if (document_.items(value).empty()) return emptyElement(name, depth);
    stack_.push_back({FrameKind::MemberArray, value, 0, depth, std::move(name)});
  }

  void appendText(ValueId value) {
    switch (document_.kind(value)) {
      case Kind::Null: break;
      case Kind::Boolean: out_.append(document_.boolean(value) ? "true" : "false"); break;
      case Kind::Number: appendJsonNumber(out_, document_.number(value)); break;
      case Kind::ExactNumber: out_.append(document_.text(value)); break;
      case Kind::String: appendXmlText(out_, document_.text(value)); break;
      default: break;
    }
  }

  const Document& document_;
  TextSink& sink_;
  std::string& out_;
  std::string spaces_;
  std::vector<Frame> stack_;
  bool first_ = true;
};

}  // namespace

std::string xmlElementName(std::string_view key) {
  std::string name;
  // One extra byte for the "_" that may be put in front.
  name.reserve(key.size() + 1);
  const auto* p = reinterpret_cast<const unsigned char*>(key.data());
  for (std::size_t i = 0; i < key.size();) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      name.push_back(isNameCharacter(c) ? static_cast<char>(c) : '_');
      ++i;
      continue;
    }
    // One "_" per UTF-16 code unit: two for a character above U+FFFF.
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut short by the end of the key is taken byte by byte instead.
    if (i + length > key.size()) length = 1;
    name.append(length == 4 ? 2 : 1, '_');
    i += length;
  }
  // An empty name tests as '\0', so it becomes "_", and "1a" becomes "_1a".
  const char first = name.empty() ? '\0' : name[0];
  const bool startsWell = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_';
  if (!startsWell) name.insert(name.begin(), '_');
  return name;
}

void appendXmlText(std::string& out, std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t runStart = 0;
  // Runs of unchanged bytes are copied with one append, flushed just before each replacement.
  auto flush = [&](std::size_t i) { out.append(utf8.data() + runStart, i - runStart); };
  for (std::size_t i = 0; i < size;) {
    const unsigned char c = p[i];
    std::string_view replacement;
    std::size_t length = 1;
    switch (c) {
      case '&': replacement = "&amp;"; break;
      case '<': replacement = "&lt;"; break;
      case '>': replacement = "&gt;"; break;
      case '"': replacement = "&quot;"; break;
      case '\'': replacement = "&apos;"; break;
      case '\r': replacement = "&#13;"; break;
      case '\t':
      case '\n': break;
      // A second byte of 0xA0 or more means U+D800 to U+DFFF, where value.h keeps lone surrogates.
      // Lower second bytes are ordinary characters and pass through.
      case 0xED:  // U+D000-U+DFFF: from U+D800 on, surrogates
        if (i + 2 < size && p[i + 1] >= 0xA0) {
          replacement = kReplacement;
          length = 3;
        }
        break;
      case 0xEF:  // U+FFFE and U+FFFF
        if (i + 2 < size && p[i + 1] == 0xBF && (p[i + 2] == 0xBE || p[i + 2] == 0xBF)) {
          replacement = kReplacement;
          length = 3;
        }
        break;
      default:
        // The remaining C0 controls are not allowed in XML 1.0; tab and line feed fall through
        // unchanged above.
        if (c < 0x20) replacement = kReplacement;
        break;
    }
    if (replacement.empty()) {
      ++i;
      continue;
    }
    flush(i);
    out.append(replacement);
    i += length;
    runStart = i;
  }
  // Copies whatever follows the last replacement.
  flush(size);
}

bool writeXml(const Document& document, ValueId value, TextSink& sink) { return XmlWriter(document, sink).run(value); }

std::string formatXml(const Document& document, ValueId value) {
  // With the default limit the collecting sink cannot overflow, so the result of writeXml is not
  // needed.
  CollectingSink sink;
  writeXml(document, value, sink);
  return std::move(sink.text);
}

}  // namespace brambix::json
