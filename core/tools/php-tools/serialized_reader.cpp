/*
 * Parses PHP serialize() output, or session data written as repeated "name|value", into a
 * PhpDocument. readValue keeps its own stack of open arrays and objects instead of recursing:
 * readToken reads one scalar or opens a container, and deliver hands each finished value to the
 * innermost frame, alternately as a key and as a value, until its count is used up and its "}" is
 * read. A string whose declared length does not match its bytes is recovered by searching for a
 * plausible end, and each such repair is counted for repairNotice.
 */
#include "core/tools/php-tools/serialized_reader.h"

#include <optional>
#include <string>
#include <vector>

#include "core/lib/js/whitespace.h"

namespace brambix::php_tools {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Failure {
  std::string message;
  std::size_t offset;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Reads the whole text: one value, or session pairs.
  std::optional<Failure> run(SerializedRead& out) {
    doc_ = &out.document;
    std::optional<Failure> failure;
    // Each session name becomes a string key of a root Array, so a repeated name keeps its first
    // place and takes the last value.
    if (isSession()) {
      const NodeId session = doc_->add(PhpKind::Array);
      doc_->root = session;
      while (at_ < text_.size()) {
        // A '|' is always ahead: isSession found it for the first name and the check after each
        // value found it for the rest.
        const std::size_t bar = text_.find('|', at_);
        std::string name(text_.substr(at_, bar - at_));
        at_ = bar + 1;
        NodeId value = 0;
        if ((failure = readValue(value))) return failure;
        doc_->put(session, std::move(name), false, value);
        // After a value the text must end or start another name with its "|".
        if (at_ < text_.size() && !startsSessionName(at_)) return Failure{"Unexpected text after the value", at_};
      }
    } else {
      if ((failure = readValue(doc_->root))) return failure;
      if (at_ < text_.size()) return Failure{"Unexpected text after the value", at_};
    }
    // Repairs are reported only when the whole read succeeds.
    out.repairs = repairs_;
    return std::nullopt;
  }

 private:
  // One open container: remaining counts pairs still to read, haveKey marks a key read and waiting
  // for its value, and keyAt is where that key began, for error messages.
  struct Frame {
    NodeId container;
    std::size_t remaining;
    bool haveKey = false;
    std::string key;
    bool intKey = false;
    std::size_t keyAt = 0;
  };

  // Names may hold any byte except the serialization delimiters, spaces and UTF-8 included.
  static bool isNameChar(char c) { return c != '|' && c != ':' && c != ';' && c != '{' && c != '}' && c != '"'; }

  bool startsSessionName(std::size_t from) const {
    std::size_t i = from;
    while (i < text_.size() && isNameChar(text_[i])) ++i;
    return i > from && i < text_.size() && text_[i] == '|';
  }

  bool isSession() const { return startsSessionName(0); }

  std::optional<Failure> expect(char c) {
    if (at_ >= text_.size()) return Failure{std::string("Expected \"") + c + "\" but the input ended", at_};
    if (text_[at_] != c) return Failure{std::string("Expected \"") + c + "\"", at_};
    ++at_;
    return std::nullopt;
  }

  // Digits of a length or count (no sign).
  std::optional<Failure> readLength(std::size_t& value) {
    const std::size_t start = at_;
    value = 0;
    while (at_ < text_.size() && isDigit(text_[at_])) {
      // Checked before each multiply, so a long run of digits fails before it can overflow size_t.
      if (value > (std::size_t{1} << 40)) return Failure{"Expected a length", start};
      value = value * 10 + static_cast<std::size_t>(text_[at_++] - '0');
    }
    if (at_ == start) return Failure{"Expected a length", start};
    return std::nullopt;
  }

  // Normalises the sign and leading zeros: "+5" gives "5", "-007" gives "-7", "-0" gives "0";
  // isIntegerKey then rejects values outside 64 bits such as 9223372036854775808.
  std::optional<Failure> readInteger(std::string& digits) {
    const std::size_t start = at_;
    if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) ++at_;
    const std::size_t first = at_;
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    if (at_ == first) return Failure{"Expected an integer", start};
    std::string_view number = text_.substr(start, at_ - start);
    if (number.front() == '+') number.remove_prefix(1);
    // Leading zeros go; the value must fit 64 bits.
    const bool negative = number.front() == '-';
    std::string_view magnitude = number.substr(negative ? 1 : 0);
    while (magnitude.size() > 1 && magnitude.front() == '0') magnitude.remove_prefix(1);
    digits = (negative && magnitude != "0" ? "-" : "") + std::string(magnitude);
    if (!isIntegerKey(digits)) return Failure{"Expected an integer", start};
    return std::nullopt;
  }

  // INF, -INF and NAN are taken as words; otherwise an optional sign, digits with an optional
  // fraction (at least one digit in all), and an exponent only when it has digits. The text is
  // kept as written, so "+1.50" stays "+1.50"; a bare "e" is left for the caller's expect(';') to
  // reject.
  std::optional<Failure> readFloat(std::string& number) {
    const std::size_t start = at_;
    for (std::string_view word : {"INF", "-INF", "NAN"}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        number = word;
        return std::nullopt;
      }
    }
    std::size_t i = at_;
    if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text_.size() && isDigit(text_[i])) ++i;
    bool any = i > digits;
    if (i < text_.size() && text_[i] == '.') {
      ++i;
      const std::size_t fraction = i;
      while (i < text_.size() && isDigit(text_[i])) ++i;
      any = any || i > fraction;
    }
    if (!any) return Failure{"Expected a float", start};
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < text_.size() && (text_[j] == '-' || text_[j] == '+')) ++j;
      const std::size_t exponent = j;
      while (j < text_.size() && isDigit(text_[j])) ++j;
      if (j > exponent) i = j;
    }
    number = text_.substr(at_, i - at_);
    at_ = i;
    return std::nullopt;
  }

  // The boundary after a string's closing quote and ";": the end, "}", or a type letter with ":" or ";".
  bool isBoundary(std::size_t i) const {
    if (i >= text_.size() || text_[i] == '}') return true;
    if (std::string_view("NbidsaOCErR").find(text_[i]) == std::string_view::npos) return false;
    return i + 1 < text_.size() && (text_[i + 1] == ':' || text_[i + 1] == ';');
  }

  // "{length}:\"{bytes}\"" with the repair search; leaves at_ after the closing quote.
  std::optional<Failure> readQuoted(std::string& bytes, bool repairable) {
    std::size_t length = 0;
    if (auto failure = readLength(length)) return failure;
    if (auto failure = expect(':')) return failure;
    if (auto failure = expect('"')) return failure;
    const std::size_t start = at_;
    // Compared with the remaining size rather than start + length, so a huge length cannot
    // overflow.
    const bool fits = length <= text_.size() - start;
    if (fits && start + length < text_.size() && text_[start + length] == '"' &&
        (!repairable || (start + length + 1 < text_.size() && text_[start + length + 1] == ';'))) {
      bytes = text_.substr(start, length);
      at_ = start + length + 1;
      return std::nullopt;
    }
    if (!repairable) {
      if (!fits) return Failure{"Expected " + std::to_string(length) + " bytes but the input ended", start};
      // With the length in range, expect reports the byte standing where the quote should be.
      at_ = start + length;
      return expect('"');
    }
    // Otherwise the first `";` followed by a boundary ends the string. For s:5:"ab";i:1; the bytes
    // are "ab", at_ stops at the ';' for the caller's expect, and one repair is counted.
    for (std::size_t i = text_.find("\";", start); i != std::string_view::npos; i = text_.find("\";", i + 1)) {
      if (!isBoundary(i + 2)) continue;
      bytes = text_.substr(start, i - start);
      at_ = i + 1;
      ++repairs_;
      return std::nullopt;
    }
    return Failure{"String length " + std::to_string(length) + " does not match the text", start};
  }

  // One token: a scalar's node, or a container opened on the stack.
  std::optional<Failure> readToken(std::vector<Frame>& stack, NodeId& scalar, bool& opened) {
    opened = false;
    if (at_ >= text_.size()) return Failure{"Expected a value but the input ended", at_};
    const std::size_t typeAt = at_;
    const char type = text_[at_++];
    // N takes no ':' and is followed directly by ';'.
    if (type == 'N') {
      scalar = doc_->add(PhpKind::Null);
      return expect(';');
    }
    if (type != 'N' && std::string_view("bidsaOCErR").find(type) == std::string_view::npos)
      return Failure{std::string("Unknown type \"") + type + "\"", typeAt};
    if (auto failure = expect(':')) return failure;
    std::optional<Failure> failure;
    switch (type) {
      case 'b': {
        if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return Failure{"Expected 0 or 1", at_};
        scalar = doc_->add(PhpKind::Bool);
        doc_->node(scalar).boolean = text_[at_++] == '1';
        return expect(';');
      }
      case 'i':
      // r and R references keep their normalised number as the Ref node's text.
      case 'r':
      case 'R': {
        std::string digits;
        if ((failure = readInteger(digits))) return failure;
        scalar = doc_->add(type == 'i' ? PhpKind::Int : PhpKind::Ref, std::move(digits));
        return expect(';');
      }
      case 'd': {
        std::string number;
        if ((failure = readFloat(number))) return failure;
        scalar = doc_->add(PhpKind::Float, std::move(number));
        return expect(';');
      }
      case 's':
      case 'E': {
        std::string bytes;
        // Only s strings may be repaired; E enum text, "Class:Case", must match its length.
        if ((failure = readQuoted(bytes, type == 's'))) return failure;
        scalar = doc_->add(type == 's' ? PhpKind::String : PhpKind::Enum, std::move(bytes));
        return expect(';');
      }
      case 'a':
      case 'O': {
        std::string className;
        if (type == 'O') {
          if ((failure = readQuoted(className, false))) return failure;
          if ((failure = expect(':'))) return failure;
        }
        std::size_t count = 0;
        if ((failure = readLength(count))) return failure;
        if ((failure = expect(':'))) return failure;
        if ((failure = expect('{'))) return failure;
        const NodeId container = doc_->add(type == 'a' ? PhpKind::Array : PhpKind::Object);
        doc_->node(container).className = std::move(className);
        stack.push_back({container, count});
        opened = true;
        return std::nullopt;
      }
      // C custom data is exactly its declared number of raw bytes, and "}" must follow.
      default: {  // 'C'
        std::string className;
        if ((failure = readQuoted(className, false))) return failure;
        if ((failure = expect(':'))) return failure;
        std::size_t length = 0;
        if ((failure = readLength(length))) return failure;
        if ((failure = expect(':'))) return failure;
        if ((failure = expect('{'))) return failure;
        if (length > text_.size() - at_)
          return Failure{"Expected " + std::to_string(length) + " bytes but the input ended", at_};
        scalar = doc_->add(PhpKind::Custom, std::string(text_.substr(at_, length)));
        doc_->node(scalar).className = std::move(className);
        at_ += length;
        return expect('}');
      }
    }
  }

  // A key of a pair, normalised: int keys stay, integer-like strings become int keys.
  std::optional<Failure> takeKey(Frame& frame, NodeId id) {
    const PhpNode& node = doc_->node(id);
    if (node.kind != PhpKind::Int && node.kind != PhpKind::String)
      return Failure{"Array keys must be strings or integers", frame.keyAt};
    frame.key = node.text;
    frame.intKey = node.kind == PhpKind::Int || isIntegerKey(node.text);
    frame.haveKey = true;
    return std::nullopt;
  }

  // Loops until the outermost value is complete: a frame whose pairs are all read must meet "}"
  // and is then delivered to its parent. A top-level scalar returns at once; a header count of 0
  // goes straight to the "}".
  std::optional<Failure> readValue(NodeId& result) {
    std::vector<Frame> stack;
    for (;;) {
      if (!stack.empty() && stack.back().remaining == 0) {
        if (auto failure = expect('}')) return failure;
        const NodeId done = stack.back().container;
        stack.pop_back();
        if (auto failure = deliver(stack, done, result)) return failure;
        if (stack.empty()) return std::nullopt;
        continue;
      }
      // keyAt is taken only before a key, so a bad key is reported where it starts.
      if (!stack.empty() && !stack.back().haveKey) stack.back().keyAt = at_;
      NodeId scalar = 0;
      bool opened = false;
      if (auto failure = readToken(stack, scalar, opened)) return failure;
      if (opened) continue;
      if (auto failure = deliver(stack, scalar, result)) return failure;
      if (stack.empty()) return std::nullopt;
    }
  }

  // Hands a finished value to the open container (as its key or its value), or answers it.
  std::optional<Failure> deliver(std::vector<Frame>& stack, NodeId id, NodeId& result) {
    if (stack.empty()) {
      result = id;
      return std::nullopt;
    }
    Frame& frame = stack.back();
    if (!frame.haveKey) return takeKey(frame, id);
    doc_->put(frame.container, std::move(frame.key), frame.intKey, id);
    frame.haveKey = false;
    --frame.remaining;
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t repairs_ = 0;
  PhpDocument* doc_ = nullptr;
};

}  // namespace

// Whitespace is trimmed first, so reported byte offsets count from the first non-blank byte.
Result<SerializedRead> readSerialized(std::string_view input) {
  const std::string_view text = js::trimJsUtf8(input);
  SerializedRead read;
  Reader reader(text);
  if (auto failure = reader.run(read))
    return makeError(failure->message + " at byte " + std::to_string(failure->offset));
  return read;
}

// Empty when nothing was repaired; otherwise the count, with singular or plural wording.
std::string repairNotice(std::size_t repairs) {
  if (repairs == 0) return "";
  return "Repaired " + std::to_string(repairs) + (repairs == 1 ? " string length" : " string lengths") +
         " that did not match the text. Serialize the JSON again to get valid data.";
}

}  // namespace brambix::php_tools
