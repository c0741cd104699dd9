/*
 * Parses strict JSON into a PhpDocument without recursion. Reader::run keeps an explicit stack of
 * open containers, reads one value at a time through readValue, attaches each finished value to
 * its parent with PhpDocument::put, and closes containers as their brackets arrive. When an object
 * closes, settleObject turns the writer's special key forms into enums, references, non-finite
 * floats, custom-serialised objects or objects. A failure carries a byte offset, which readPhpJson
 * converts to a UTF-16 position for the message.
 */
#include "core/tools/php-tools/json_reader.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/lib/json/number_scan.h"
#include "core/lib/text/utf16.h"
#include "core/tools/php-tools/php_array.h"

namespace brambix::php_tools {
namespace {

// A failure's message with the byte offset it points at; kAtEnd means the text ran out, and the
// message then gets no position.
struct Failure {
  std::string message;
  std::size_t at;  // byte offset; npos for the end of the text
};

constexpr std::size_t kAtEnd = std::string_view::npos;

// Only the four whitespace characters JSON allows; others such as form feed are refused.
bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns -1 for a byte that is not a hex digit, which hex4 treats as a failed escape.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 index of a byte offset in valid-or-not UTF-8.
std::size_t utf16Index(std::string_view text, std::size_t byte) {
  // Each byte that is not a continuation byte (10xxxxxx) starts one UTF-16 unit, and a lead byte
  // of 0xF0 or above adds a second unit for the surrogate pair. For example, a four-byte sequence
  // followed by "a" puts "a" at index 2.
  std::size_t units = 0;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) ++units;
    if (c >= 0xF0) ++units;
  }
  return units;
}

// What a finished object becomes when it is one of the writer's special forms.
void settleObject(PhpDocument& doc, NodeId id) {
  // Single-entry objects are tested first for "__enum" with a string, "__ref" with an int, or
  // "__float" with "INF", "-INF" or "NAN". A match keeps the value in text and drops the entries.
  PhpNode& node = doc.node(id);
  const auto value = [&](std::size_t i) -> const PhpNode& { return doc.node(node.entries[i].value); };
  const auto keyIs = [&](std::size_t i, std::string_view key) {
    return !node.entries[i].intKey && node.entries[i].key == key;
  };
  if (node.entries.size() == 1) {
    const PhpNode& only = value(0);
    if (keyIs(0, "__enum") && only.kind == PhpKind::String) {
      node.kind = PhpKind::Enum;
      node.text = only.text;
    } else if (keyIs(0, "__ref") && only.kind == PhpKind::Int) {
      node.kind = PhpKind::Ref;
      node.text = only.text;
    } else if (keyIs(0, "__float") && only.kind == PhpKind::String &&
               (only.text == "INF" || only.text == "-INF" || only.text == "NAN")) {
      node.kind = PhpKind::Float;
      node.text = only.text;
    }
    // No special single key matched, so the node falls through to the "__class" check. {"__class":
    // "X"} alone becomes an Object with no entries.
    if (node.kind != PhpKind::Array) {
      node.entries.clear();
      node.index.clear();
      return;
    }
  }
  std::optional<std::size_t> classAt;
  // Later string-valued "__class" entries overwrite classAt, so the last one is used.
  for (std::size_t i = 0; i < node.entries.size(); ++i)
    if (keyIs(i, "__class") && value(i).kind == PhpKind::String) classAt = i;
  if (!classAt) return;
  node.className = value(*classAt).text;
  if (node.entries.size() == 2) {
    // With two entries, classAt is 0 or 1, and 1 - classAt is the other entry's position.
    const std::size_t other = 1 - *classAt;
    if (keyIs(other, "__serialized") && value(other).kind == PhpKind::String) {
      node.kind = PhpKind::Custom;
      node.text = value(other).text;
      node.entries.clear();
      node.index.clear();
      return;
    }
  }
  node.kind = PhpKind::Object;
  // Erasing shifts later entries down one, so the index is rebuilt. Its keys are prefixed "i" or
  // "s" so an integer key and a string key with the same text stay distinct.
  node.entries.erase(node.entries.begin() + static_cast<std::ptrdiff_t>(*classAt));
  node.index.clear();
  for (std::size_t i = 0; i < node.entries.size(); ++i)
    node.index[(node.entries[i].intKey ? "i" : "s") + node.entries[i].key] = i;
}

// Holds the text, the read position and the target document for one parse.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Failure> run(PhpDocument& doc) {
    doc_ = &doc;
    // An open container: whether it is a JSON object, how many values it holds (the next list
    // index), and the key waiting for the next value.
    struct Frame {
      NodeId container;
      bool object;
      std::size_t count = 0;
      std::string key;
      bool intKey = false;
    };
    std::vector<Frame> stack;
    bool haveRoot = false;
    for (;;) {
      // Where a value is wanted: read it (a container opens a frame).
      skipSpace();
      NodeId value = 0;
      bool opened = false;
      // readValue only creates a container's node and consumes its bracket; its contents are read
      // by later iterations.
      if (auto failure = readValue(value, opened)) return failure;
      // The PHP array reader's limit: the writers' indentation grows with the
      // depth, so deeper input would make output quadratic in its size.
      if (opened && stack.size() >= static_cast<std::size_t>(kMaxArrayDepth))
        return Failure{"The JSON nests more than 1,000 levels deep", at_ - 1};
      if (opened) {
        // readValue makes every container an Array, so the bracket just consumed decides whether
        // it takes keys.
        const bool object = doc_->node(value).kind == PhpKind::Array && text_[at_ - 1] == '{';
        stack.push_back({value, object, 0, {}, false});
        skipSpace();
        const char close = object ? '}' : ']';
        // An empty container closes at once and is passed on as a finished value; settleObject
        // leaves an empty object as an Array.
        if (at_ < text_.size() && text_[at_] == close) {
          ++at_;
          stack.pop_back();
          if (object) settleObject(*doc_, value);
        } else {
          // A non-empty object reads its first key before its first value is read.
          if (object)
            if (auto failure = readKey(stack.back().key, stack.back().intKey)) return failure;
          continue;
        }
      }
      // A finished value: hand it over, then close containers that end here.
      for (;;) {
        if (stack.empty()) {
          // The root is set only when the outermost value finishes, after which only whitespace
          // may follow.
          if (!haveRoot) doc_->root = value;
          haveRoot = true;
          skipSpace();
          if (at_ < text_.size()) return Failure{"Unexpected text after the JSON value", at_};
          return std::nullopt;
        }
        Frame& frame = stack.back();
        if (frame.object) {
          doc_->put(frame.container, std::move(frame.key), frame.intKey, value);
        } else {
          // List elements get integer keys from the running count: the third element is put under
          // "2".
          doc_->put(frame.container, std::to_string(frame.count), true, value);
        }
        ++frame.count;
        skipSpace();
        if (at_ >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
        const char c = text_[at_];
        if (c == ',') {
          ++at_;
          if (frame.object)
            if (auto failure = readKey(frame.key, frame.intKey)) return failure;
          break;
        }
        if (c == (frame.object ? '}' : ']')) {
          ++at_;
          value = frame.container;
          const bool object = frame.object;
          stack.pop_back();
          if (object) settleObject(*doc_, value);
          continue;
        }
        return Failure{frame.object ? "Expected \",\" or \"}\"" : "Expected \",\" or \"]\"", at_};
      }
    }
  }

 private:
  void skipSpace() {
    while (at_ < text_.size() && isJsonSpace(text_[at_])) ++at_;
  }

  // "key" then ":", with the key normalised as a PHP array key.
  std::optional<Failure> readKey(std::string& key, bool& intKey) {
    skipSpace();
    if (at_ >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
    if (text_[at_] != '"') return Failure{"Expected a property name", at_};
    if (auto failure = readString(key)) return failure;
    intKey = isIntegerKey(key);
    skipSpace();
    if (at_ >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
    if (text_[at_] != ':') return Failure{"Expected \":\"", at_};
    ++at_;
    return std::nullopt;
  }

  std::optional<Failure> readString(std::string& out) {
    // start marks the opening quote, so "Invalid string" points at the string's beginning rather
    // than at the bad byte.
    const std::size_t start = at_++;
    out.clear();
    for (;;) {
      if (at_ >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return std::nullopt;
      }
      // Raw control bytes must be escaped in JSON; other bytes, including invalid UTF-8, are
      // copied as they are.
      if (static_cast<unsigned char>(c) < 0x20) return Failure{"Invalid string", start};
      if (c != '\\') {
        out.push_back(c);
        ++at_;
        continue;
      }
      if (at_ + 1 >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
      const char escape = text_[at_ + 1];
      at_ += 2;
      switch (escape) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          std::optional<char32_t> unit = hex4();
          if (!unit) return Failure{"Invalid string", start};
          char32_t code = *unit;
          // A pair of escapes joins into one character; a lone half is written as it is.
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
            const std::size_t back = at_;
            at_ += 2;
            const std::optional<char32_t> low = hex4();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              // The second escape is not a low half, so the position goes back and that escape is
              // read on its own in the next pass.
              at_ = back;
            }
          }
          text::appendUtf8(out, code);
          break;
        }
        default: return Failure{"Invalid string", start};
      }
    }
  }

  // Advances past the four digits only on success, leaving at_ at the digits on failure.
  std::optional<char32_t> hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexValue(text_[at_ + i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    at_ += 4;
    return value;
  }

  std::optional<Failure> readValue(NodeId& value, bool& opened) {
    opened = false;
    if (at_ >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      ++at_;
      value = doc_->add(PhpKind::Array);
      opened = true;
      return std::nullopt;
    }
    if (c == '"') {
      std::string bytes;
      if (auto failure = readString(bytes)) return failure;
      value = doc_->add(PhpKind::String, std::move(bytes));
      return std::nullopt;
    }
    for (const auto& [word, kind, flag] :
         {std::tuple{"true", PhpKind::Bool, true}, std::tuple{"false", PhpKind::Bool, false},
          std::tuple{"null", PhpKind::Null, false}}) {
      const std::string_view w(word);
      if (text_.substr(at_, w.size()) == w) {
        at_ += w.size();
        value = doc_->add(kind);
        doc_->node(value).boolean = flag;
        return std::nullopt;
      }
      // When the text ends partway through a keyword, as in a trailing "tru", the error is the end
      // of the text rather than an unexpected character.
      if (w.substr(0, text_.size() - at_) == text_.substr(at_)) return Failure{"Unexpected end of JSON", kAtEnd};
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      const auto scanned = json::scanJsonNumber(text_.data() + at_, text_.data() + text_.size());
      if (!scanned) {
        // A lone "-" at the end is an early end; otherwise the error quotes the character after
        // "-", or the first digit.
        if (c == '-' && at_ + 1 >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
        return unexpected(c == '-' ? at_ + 1 : at_);
      }
      std::string number(text_.data() + at_, scanned->end);
      at_ = static_cast<std::size_t>(scanned->end - text_.data());
      // "-0" becomes the Int 0; "-0.0" keeps its sign as a Float.
      if (number == "-0") number = "0";
      // Numbers with no fraction or exponent that isIntegerKey rejects are kept as Floats with
      // their original text.
      const bool integer = number.find_first_of(".eE") == std::string::npos && isIntegerKey(number);
      value = doc_->add(integer ? PhpKind::Int : PhpKind::Float, std::move(number));
      return std::nullopt;
    }
    return unexpected(at_);
  }

  Failure unexpected(std::size_t at) const {
    if (at >= text_.size()) return Failure{"Unexpected end of JSON", kAtEnd};
    const auto lead = static_cast<unsigned char>(text_[at]);
    // The length comes from the lead byte so the message quotes a whole UTF-8 character; substr
    // shortens it at the end of the text.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return Failure{"Unexpected character \"" + std::string(text_.substr(at, length)) + "\"", at};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  PhpDocument* doc_ = nullptr;
};

}  // namespace

Result<PhpDocument> readPhpJson(std::string_view utf8) {
  PhpDocument document;
  Reader reader(utf8);
  if (auto failure = reader.run(document)) {
    if (failure->at == kAtEnd) return makeError(failure->message);
    // The byte offset is reported as a UTF-16 index.
    return makeError(failure->message + " at position " + std::to_string(utf16Index(utf8, failure->at)));
  }
  return document;
}

}  // namespace brambix::php_tools
