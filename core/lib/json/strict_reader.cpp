#include "core/lib/json/strict_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/lib/json/byte_scan.h"
#include "core/lib/json/key_cache.h"
#include "core/lib/json/number_scan.h"
#include "core/lib/json/number_text.h"
#include "core/lib/json/string_text.h"

namespace brambix::json {

namespace {

class StrictReader {
 public:
  StrictReader(std::string_view text, Document& document, std::uint32_t& exactNumbers)
      : begin_(text.data()),
        p_(text.data()),
        end_(text.data() + text.size()),
        doc_(document),
        exactNumbers_(exactNumbers) {}

  bool read();
  ValueStats stats() const;

 private:
  struct Frame {
    bool object;
    std::uint32_t start;  // where this container's entries begin in items_ or members_
  };

  void skipSpace() { p_ = scan::skipJsonWhitespace(p_, end_); }
  bool literal(const char* word, std::size_t length) {
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
    p_ += length;
    return true;
  }
  bool readString(ValueId& out, bool key = false);
  // `"key":` at the cursor; the member then waits for its value.
  bool readMemberKey();
  bool readEscapedString(const char* contentStart, ValueId& out);
  bool readNumber(ValueId& out);
  bool scalar(ValueId& out);

  const char* begin_;
  const char* p_;
  const char* end_;
  Document& doc_;
  std::vector<Frame> stack_;
  std::vector<ValueId> items_;
  std::vector<Member> members_;
  StringText escaped_;
  KeyCache keys_;
  std::uint32_t& exactNumbers_;
  // For the status line's figures: members read, members kept once repeated keys
  // are merged, and the deepest non-empty container.
  std::uint64_t membersRead_ = 0;
  std::uint64_t membersKept_ = 0;
  std::uint32_t depth_ = 0;
};

bool StrictReader::readMemberKey() {
  if (p_ == end_ || *p_ != '"') return false;
  ValueId key;
  if (!readString(key, true)) return false;
  skipSpace();
  if (p_ == end_ || *p_ != ':') return false;
  ++p_;
  skipSpace();
  members_.push_back({key, 0});
  ++membersRead_;
  return true;
}

bool StrictReader::readString(ValueId& out, bool key) {
  const char* start = ++p_;  // past the opening quote
  // The scan also stops at 0xED, which may start a surrogate: such a string is
  // not plain for the writers, who then look at it closer.
  p_ = scan::findSpecial<true>(p_, end_, '"');
  const bool plain = p_ == end_ || static_cast<unsigned char>(*p_) != 0xED;
  if (!plain) p_ = scan::findStringSpecial(p_ + 1, end_, '"');
  if (p_ == end_ || *p_ != '"') {
    if (p_ != end_ && *p_ == '\\') return readEscapedString(start, out);
    return false;  // the end, or a raw control character
  }
  const auto offset = static_cast<std::size_t>(start - begin_);
  const auto length = static_cast<std::size_t>(p_ - start);
  out = key ? keys_.inputKey(doc_, offset, length, plain) : doc_.addInputString(offset, length, plain);
  ++p_;
  return true;
}

bool StrictReader::readEscapedString(const char* contentStart, ValueId& out) {
  if (!readJsonEscapes(p_, end_, contentStart, &escaped_)) return false;
  out = doc_.addString(escaped_.view());
  return true;
}

bool StrictReader::readNumber(ValueId& out) {
  const char* start = p_;
  const std::optional<ScannedNumber> number = scanJsonNumber(p_, end_);
  if (!number) return false;
  p_ = number->end;
  // A plain integer of up to 15 digits is exact in a double and needs no further
  // look (the digits were summed in the scan, and overflow of the sum needs 20).
  if (number->shortInteger(start)) {
    const double value = static_cast<double>(number->magnitude);
    out = doc_.addNumber(number->negative ? -value : value);
    return true;
  }
  out = addJsonNumber(doc_, std::string_view(start, static_cast<std::size_t>(p_ - start)), exactNumbers_);
  return true;
}

bool StrictReader::scalar(ValueId& out) {
  switch (*p_) {
    case '"': return readString(out);
    case 't':
      if (!literal("true", 4)) return false;
      out = doc_.addBoolean(true);
      return true;
    case 'f':
      if (!literal("false", 5)) return false;
      out = doc_.addBoolean(false);
      return true;
    case 'n':
      if (!literal("null", 4)) return false;
      out = doc_.addNull();
      return true;
    default: return readNumber(out);
  }
}

bool StrictReader::read() {
  // About one value per eight bytes of typical JSON; untouched room costs no memory.
  doc_.reserve(static_cast<std::size_t>(end_ - p_) / 8 + 16);
  ValueId value = 0;
  skipSpace();
  // Each turn reads one value; containers push a frame, and a finished value is
  // stored into the innermost open container, closing as many as end here.
  for (;;) {
    if (p_ == end_) return false;
    if (*p_ == '{' || *p_ == '[') {
      // Too deep for us: the lenient reader then fails with the located message.
      if (stack_.size() >= kMaxDepth) return false;
      const bool object = *p_ == '{';
      ++p_;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == (object ? '}' : ']')) {
        ++p_;
        value = object ? doc_.addObject({}) : doc_.addArray({});
      } else {
        if (object) {
          stack_.push_back({true, static_cast<std::uint32_t>(members_.size())});
          if (!readMemberKey()) return false;
        } else {
          stack_.push_back({false, static_cast<std::uint32_t>(items_.size())});
        }
        depth_ = std::max(depth_, static_cast<std::uint32_t>(stack_.size()));
        continue;
      }
    } else if (!scalar(value)) {
      return false;
    }

    for (;;) {
      if (stack_.empty()) {
        skipSpace();
        if (p_ != end_) return false;
        doc_.setRoot(value);
        return true;
      }
      Frame& frame = stack_.back();
      if (frame.object) {
        members_.back().value = value;
      } else {
        items_.push_back(value);
      }
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        skipSpace();
        if (frame.object && !readMemberKey()) return false;
        break;  // read the next entry's value
      }
      if (*p_ != (frame.object ? '}' : ']')) return false;
      ++p_;
      if (frame.object) {
        value = doc_.addObject(std::span<const Member>(members_).subspan(frame.start));
        membersKept_ += doc_.members(value).size();
        members_.resize(frame.start);
      } else {
        value = doc_.addArray(std::span<const ValueId>(items_).subspan(frame.start));
        items_.resize(frame.start);
      }
      stack_.pop_back();
    }
  }
}

}  // namespace

ValueStats StrictReader::stats() const {
  // A repeated key drops the earlier value, and with it whatever nested there:
  // only a walk of what was kept can tell the depth then. That is rare.
  if (membersKept_ != membersRead_) return valueStats(doc_, doc_.root());
  return {typeName(doc_.kind(doc_.root())), membersKept_, depth_};
}

bool readStrictJson(Document& document, std::uint32_t& exactNumbers, ValueStats* stats) {
  StrictReader reader(document.input(), document, exactNumbers);
  if (!reader.read()) return false;
  if (stats) *stats = reader.stats();
  return true;
}

}  // namespace brambix::json
