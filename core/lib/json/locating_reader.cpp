/*
 * Reads strict JSON into a document and, when asked, records each value's span in UTF-16 units,
 * plus the key span for member values. `read` is one loop with its own frame stack. The outer part
 * reads a due value or opens a container, and the inner part places each finished value, adds it
 * to its parent, and handles the comma or closing bracket. Only the first failure is kept, and
 * `read` reports it with its position. `resolvePointer` walks a JSON Pointer through the built
 * document.
 */
#include "core/lib/json/locating_reader.h"

#include <string>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/number_scan.h"
#include "core/lib/json/number_text.h"
#include "core/lib/json/reader_positions.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/string_text.h"
#include "core/lib/text/hex.h"

namespace brambix::json {
namespace {

// Thrown nowhere: a failure is kept here and the loop ends.
struct Failure {
  std::string message;
  std::size_t at = 0;
};

class LocatingReader {
 public:
  LocatingReader(std::string_view text, Document& document, Locations* locations)
      : text_(text), doc_(document), locations_(locations) {}

  Result<ValueId> read();

 private:
  struct Frame {
    bool object;
    std::size_t firstEntry;  // into items_ or members_
    // Becomes the span start of the container once its closing bracket is read.
    std::uint32_t start;     // UTF-16 offset of the bracket
    ValueId key = 0;         // the member whose value is being read
    TextSpan keySpan;
  };

  bool atEnd() const { return at_ >= text_.size(); }
  // No bounds check; every caller tests `atEnd` first.
  char peek() const { return text_[at_]; }
  void skipWhitespace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
  }
  // "Unexpected end of input", or the character here quoted as a JSON string.
  std::string describeHere() const;
  void fail(std::string message, std::size_t at) {
    // Only the first failure is kept; later calls leave it as it is.
    if (!failure_) failure_ = Failure{std::move(message), at};
  }
  // UTF-16 offset of a byte offset at or after the last one asked about.
  std::uint32_t units(std::size_t byteOffset);
  // The unit offset of the current position (0 when no locations are kept).
  std::uint32_t unitsHere() { return locations_ ? units(at_) : 0; }
  void place(ValueId id, std::uint32_t start, std::size_t end);
  bool readString(ValueId& out);
  bool readScalar(ValueId& out);
  bool readMemberName(Frame& frame);

  std::string_view text_;
  Document& doc_;
  Locations* locations_;
  std::size_t at_ = 0;
  std::size_t countedBytes_ = 0;
  std::uint32_t countedUnits_ = 0;
  std::optional<Failure> failure_;
  std::vector<Frame> stack_;
  std::vector<ValueId> items_;
  std::vector<Member> members_;
  StringText scratch_;
};

std::string LocatingReader::describeHere() const {
  if (atEnd()) return "Unexpected end of input";
  const auto point = decodeAt(text_, at_);
  return "Unexpected character " + js::quoteJsonStringUtf8(text_.substr(at_, point.length));
}

std::uint32_t LocatingReader::units(std::size_t byteOffset) {
  // Resumes from the last offset counted, so offsets must not decrease across calls. Every byte
  // that is not a 10xxxxxx continuation byte adds one unit, and a four-byte lead adds two (a
  // surrogate pair). Example: "é😀" is C3 A9 F0 9F 98 80, which gives 1 + 2 = 3 units.
  for (; countedBytes_ < byteOffset; ++countedBytes_) {
    const auto byte = static_cast<std::uint8_t>(text_[countedBytes_]);
    if ((byte & 0xC0) != 0x80) countedUnits_ += byte >= 0xF0 ? 2 : 1;
  }
  return countedUnits_;
}

void LocatingReader::place(ValueId id, std::uint32_t start, std::size_t end) {
  if (!locations_) return;
  // `value`, `key` and `hasKey` are grown together so that any placed id can index all three.
  if (locations_->value.size() <= id) {
    locations_->value.resize(id + 1);
    locations_->key.resize(id + 1);
    locations_->hasKey.resize(id + 1);
  }
  locations_->value[id] = {start, units(end)};
}

bool LocatingReader::readString(ValueId& out) {
  const std::size_t open = at_;
  // First checks the string and finds its closing quote without decoding; only then builds the
  // node.
  std::size_t p = open + 1;
  bool escaped = false;
  for (;;) {
    if (p >= text_.size()) {
      fail("Unterminated string", open);
      return false;
    }
    const auto c = static_cast<unsigned char>(text_[p]);
    if (c == '"') break;
    // Unlike the lenient reader, raw control characters, line breaks included, are refused.
    if (c < 0x20) {
      fail("Control characters must be escaped in strings", p);
      return false;
    }
    if (c != '\\') {
      ++p;
      continue;
    }
    escaped = true;
    if (p + 1 >= text_.size()) {
      fail("Unterminated string", open);
      return false;
    }
    const char kind = text_[p + 1];
    p += 2;
    if (kind == 'u') {
      for (int i = 0; i < 4; ++i, ++p) {
        if (p >= text_.size()) {
          fail("Unterminated string", open);
          return false;
        }
        if (text::hexDigitValue(text_[p]) < 0) {
          fail("Invalid escape sequence in string", open);
          return false;
        }
      }
    } else if (std::string_view("\"\\/bfnrt").find(kind) == std::string_view::npos) {
      fail("Invalid escape sequence in string", open);
      return false;
    }
  }
  const char* content = text_.data() + open + 1;
  if (escaped) {
    const char* cursor = content;
    while (*cursor != '\\') ++cursor;
    // `readJsonEscapes` gets the first backslash, the position one past the closing quote and the
    // content start, and fills `scratch_`.
    readJsonEscapes(cursor, text_.data() + p + 1, content, &scratch_);
    out = doc_.addString(scratch_.view());
  } else {
    // Strings are always stored through `addString`, never as slices of the input.
    out = doc_.addString(std::string_view(content, p - open - 1));
  }
  at_ = p + 1;
  return true;
}

bool LocatingReader::readScalar(ValueId& out) {
  const std::string_view rest = text_.substr(at_);
  // Literals are matched by prefix only; in "trueX" the 'X' fails later as an unexpected
  // character.
  if (rest.starts_with("true")) {
    out = doc_.addBoolean(true);
    at_ += 4;
  } else if (rest.starts_with("false")) {
    out = doc_.addBoolean(false);
    at_ += 5;
  } else if (rest.starts_with("null")) {
    out = doc_.addNull();
    at_ += 4;
  } else if (auto number = scanJsonNumber(rest.data(), rest.data() + rest.size())) {
    const std::size_t length = static_cast<std::size_t>(number->end - rest.data());
    // Numbers are stored as doubles from `jsonNumberToDouble`.
    out = doc_.addNumber(jsonNumberToDouble(rest.substr(0, length)));
    at_ += length;
  } else {
    fail(describeHere(), at_);
    return false;
  }
  return true;
}

bool LocatingReader::readMemberName(Frame& frame) {
  const std::size_t start = at_;
  if (!readString(frame.key)) return false;
  // The key span runs from the opening quote to just past the closing one.
  if (locations_) frame.keySpan = {units(start), units(at_)};
  skipWhitespace();
  if (atEnd() || peek() != ':') {
    fail(describeHere() + ". Expected \":\" after the property name", at_);
    return false;
  }
  ++at_;
  return true;
}

Result<ValueId> LocatingReader::read() {
  ValueId done = 0;
  std::uint32_t doneStart = 0;
  while (!failure_) {
    // A value is due here.
    skipWhitespace();
    if (atEnd()) {
      fail(describeHere(), at_);
      break;
    }
    const char c = peek();
    doneStart = unitsHere();
    if (c == '{' || c == '[') {
      if (stack_.size() >= kMaxDepth) {
        fail(std::string(kTooDeepMessage), at_);
        break;
      }
      const bool object = c == '{';
      // `doneStart` is the bracket's unit offset, stored for the span when the container closes.
      stack_.push_back({object, object ? members_.size() : items_.size(), doneStart});
      ++at_;
      skipWhitespace();
      const char close = object ? '}' : ']';
      // An empty container is finished at once and goes straight to placing.
      if (!atEnd() && peek() == close) {
        ++at_;
        stack_.pop_back();
        done = object ? doc_.addObject({}) : doc_.addArray({});
      } else if (object) {
        if (atEnd() || peek() != '"') {
          fail(describeHere() + ". Expected a property name in double quotes", at_);
          break;
        }
        // After the name and ':' the loop runs again with the member's value due.
        if (!readMemberName(stack_.back())) break;
        continue;
      } else {
        continue;
      }
    } else if (c == '"') {
      if (!readString(done)) break;
    } else if (!readScalar(done)) {
      break;
    }

    // A value is complete: place it and close the containers it completes.
    bool valueDue = false;
    while (!valueDue) {
      // Each pass places `done`; after a close, the same loop places the container and adds it to
      // the next frame out.
      place(done, doneStart, at_);
      if (stack_.empty()) {
        skipWhitespace();
        if (!atEnd()) {
          fail(describeHere() + " after the end of the JSON value", at_);
          break;
        }
        // The only successful return: the top value is complete and only whitespace follows.
        return done;
      }
      Frame& frame = stack_.back();
      if (frame.object) {
        members_.push_back({frame.key, done});
        if (locations_) {
          // Key spans are indexed by the member's value id, since keys get no entry of their own.
          locations_->key[done] = frame.keySpan;
          locations_->hasKey[done] = true;
        }
      } else {
        items_.push_back(done);
      }
      skipWhitespace();
      const char close = frame.object ? '}' : ']';
      if (!atEnd() && peek() == ',') {
        ++at_;
        skipWhitespace();
        if (!atEnd() && peek() == close) {
          // A trailing comma is refused in both objects and arrays.
          fail(std::string("Trailing comma before ") + close, at_);
          break;
        }
        if (frame.object) {
          if (atEnd() || peek() != '"') {
            fail(describeHere() + ". Expected a property name in double quotes", at_);
            break;
          }
          if (!readMemberName(frame)) break;
        }
        valueDue = true;
      } else if (!atEnd() && peek() == close) {
        ++at_;
        doneStart = frame.start;
        if (frame.object) {
          done = doc_.addObject(std::span<const Member>(members_).subspan(frame.firstEntry));
          members_.resize(frame.firstEntry);
        } else {
          done = doc_.addArray(std::span<const ValueId>(items_).subspan(frame.firstEntry));
          items_.resize(frame.firstEntry);
        }
        stack_.pop_back();
      } else {
        fail(describeHere() + (frame.object ? ". Expected \",\" or \"}\"" : ". Expected \",\" or \"]\""), at_);
        break;
      }
    }
  }
  // Every exit that does not return sets a failure first, so `failure_` always holds one here.
  return makeError(failure_->message, positionAt(text_, failure_->at));
}

}  // namespace

Result<ValueId> readLocatedJson(std::string_view text, Document& document, Locations* locations) {
  // Locations from an earlier read are cleared; the root is set only when the read succeeds.
  if (locations) *locations = {};
  LocatingReader reader(text, document, locations);
  auto result = reader.read();
  if (result) document.setRoot(result.value());
  return result;
}

std::optional<PointerTarget> resolvePointer(const Document& document, std::string_view pointer) {
  if (document.size() == 0) return std::nullopt;
  // `exact` tells whether the whole pointer matched. A pointer not starting with '/' gives the
  // root, not exact.
  PointerTarget target{document.root(), pointer.empty()};
  if (pointer.empty()) return target;
  if (pointer.front() != '/') return target;
  std::size_t at = 1;
  for (;;) {
    const std::size_t slash = pointer.find('/', at);
    const std::string_view raw =
        pointer.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
    std::string token;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // "~0" becomes '~' and "~1" becomes '/'; any other '~' is kept as it is.
      if (raw[i] == '~' && i + 1 < raw.size() && (raw[i + 1] == '0' || raw[i + 1] == '1')) {
        token += raw[++i] == '0' ? '~' : '/';
      } else {
        token += raw[i];
      }
    }
    std::optional<ValueId> next;
    const ValueId here = target.value;
    if (document.kind(here) == Kind::Object) {
      for (const Member& member : document.members(here)) {
        // There is no break, so with duplicate keys the last matching member wins.
        if (document.text(member.key) == token) next = member.value;
      }
    } else if (document.kind(here) == Kind::Array) {
      std::uint32_t index = 0;
      if (isCanonicalArrayIndex(token, &index) && index < document.items(here).size())
        next = document.items(here)[index];
    }
    // On a miss, returns the deepest value reached with `exact` false: "/a/b" on {"a":[5]} gives
    // the array.
    if (!next) return target;
    target.value = *next;
    if (slash == std::string_view::npos) {
      target.exact = true;
      return target;
    }
    at = slash + 1;
  }
}

}  // namespace brambix::json
