#include "core/lib/json/streamed_json.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/byte_scan.h"
#include "core/lib/json/number_output.h"
#include "core/lib/json/number_scan.h"
#include "core/lib/json/number_text.h"
#include "core/lib/json/output_buffer.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/string_text.h"
#include "core/lib/json/value.h"

namespace brambix::json {

namespace {

// Up to this many keys an object's keys are compared one by one; past it they go into a set.
constexpr std::size_t kLinearKeys = 32;

// Whether JavaScript prints a number written without an exponent exactly as it
// is written (`digits` to `end`, the integer part ending at `integerEnd`), so
// that it can be copied instead of read and printed. So it is when it has at
// most 15 significant digits (then no shorter text reads back to the same
// double, and that is what String() prints), lies between 1e-6 and 1e21 (no
// exponent form), and has no trailing zero in a fraction and no "-0".
bool printsAsItself(const char* digits, const char* integerEnd, const char* end, bool negative) {
  const std::ptrdiff_t integerDigits = integerEnd - digits;
  if (integerEnd == end) return integerDigits <= 15 && !(negative && *digits == '0');
  if (end[-1] == '0') return false;
  const char* fraction = integerEnd + 1;
  if (*digits != '0') return integerDigits + (end - fraction) <= 15;
  const char* significant = fraction;
  while (significant < end && *significant == '0') ++significant;
  return significant - fraction <= 5 && end - significant <= 15;
}

// One walk over strict JSON: with `Write`, the text written again; without, the
// check that it may be (and the count of large numbers). Both walks follow the
// strict reader's grammar step by step, so they accept exactly what it accepts.
template <bool Write>
class Walk {
 public:
  Walk(std::string_view text, std::string_view indent, TextSink* sink)
      : p_(text.data()), end_(text.data() + text.size()), indent_(indent) {
    if constexpr (Write) out_ = std::make_unique<OutputBuffer>(*sink);
    newline_.push_back('\n');
  }

  bool run();
  std::uint32_t largeNumbers() const { return largeNumbers_; }

 private:
  struct Frame {
    bool object;
    bool hashed = false;          // its keys are in keySets_.back(), not in keys_
    std::uint32_t keysStart = 0;  // where its keys begin in keys_
  };

  void put(char c) {
    if constexpr (Write) out_->put(c);
  }
  void put(std::string_view bytes) {
    if constexpr (Write) out_->put(bytes);
  }
  void lineBreak() {
    if constexpr (Write) {
      if (indent_.empty()) return;
      const std::size_t length = 1 + stack_.size() * indent_.size();
      while (newline_.size() < length) newline_.append(indent_);
      out_->put(newline_.data(), length);
    }
  }

  void skipSpace() { p_ = scan::skipJsonWhitespace(p_, end_); }
  bool literal(const char* word, std::size_t length) {
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
    p_ += length;
    put(std::string_view(word, length));
    return true;
  }

  bool memberKey();
  bool newKey(std::string_view key);
  void forgetKeys(const Frame& frame);
  bool string();
  bool number();
  bool scalar();

  const char* p_;
  const char* end_;
  std::string_view indent_;
  std::unique_ptr<OutputBuffer> out_;
  std::string newline_;
  std::string piece_;  // a quoted string on its way out
  StringText escaped_;
  std::vector<Frame> stack_;
  std::vector<std::string_view> keys_;
  std::vector<std::unordered_set<std::string_view>> keySets_;
  std::uint32_t largeNumbers_ = 0;
};

template <bool Write>
bool Walk<Write>::newKey(std::string_view key) {
  if (isCanonicalArrayIndex(key)) return false;
  Frame& frame = stack_.back();
  if (frame.hashed) return keySets_.back().insert(key).second;
  for (std::size_t i = frame.keysStart; i < keys_.size(); ++i)
    if (keys_[i] == key) return false;
  keys_.push_back(key);
  if (keys_.size() - frame.keysStart > kLinearKeys) {
    keySets_.emplace_back(keys_.begin() + frame.keysStart, keys_.end());
    keys_.resize(frame.keysStart);
    frame.hashed = true;
  }
  return true;
}

template <bool Write>
void Walk<Write>::forgetKeys(const Frame& frame) {
  if (frame.hashed) {
    keySets_.pop_back();
  } else {
    keys_.resize(frame.keysStart);
  }
}

template <bool Write>
bool Walk<Write>::memberKey() {
  if (p_ == end_ || *p_ != '"') return false;
  const char* start = ++p_;
  // A key with an escape, a control character or a 0xED byte (a possible
  // surrogate) goes to the reader, which compares keys by their decoded text.
  p_ = scan::findSpecial<true>(p_, end_, '"');
  if (p_ == end_ || *p_ != '"') return false;
  const std::string_view key(start, static_cast<std::size_t>(p_ - start));
  ++p_;
  if constexpr (!Write) {
    if (!newKey(key)) return false;
  }
  put('"');
  put(key);
  put('"');
  skipSpace();
  if (p_ == end_ || *p_ != ':') return false;
  ++p_;
  skipSpace();
  put(indent_.empty() ? std::string_view(":") : std::string_view(": "));
  return true;
}

template <bool Write>
bool Walk<Write>::string() {
  const char* start = ++p_;  // past the opening quote
  p_ = scan::findSpecial<true>(p_, end_, '"');
  const bool plain = p_ == end_ || static_cast<unsigned char>(*p_) != 0xED;
  if (!plain) p_ = scan::findStringSpecial(p_ + 1, end_, '"');
  if (p_ != end_ && *p_ == '"') {
    const std::string_view content(start, static_cast<std::size_t>(p_ - start));
    ++p_;
    if constexpr (Write) {
      if (plain) {
        out_->put('"');
        out_->put(content);
        out_->put('"');
      } else {
        piece_.clear();
        js::appendJsonQuotedUtf8(piece_, content);
        out_->put(piece_);
      }
    }
    return true;
  }
  if (p_ == end_ || *p_ != '\\') return false;  // the end, or a raw control character
  if (!readJsonEscapes(p_, end_, start, Write ? &escaped_ : nullptr)) return false;
  if constexpr (Write) {
    piece_.clear();
    js::appendJsonQuotedUtf8(piece_, escaped_.view());
    out_->put(piece_);
  }
  return true;
}

template <bool Write>
bool Walk<Write>::number() {
  const char* start = p_;
  const std::optional<ScannedNumber> number = scanJsonNumber(p_, end_);
  if (!number) return false;
  p_ = number->end;
  const char* integerEnd = number->integerEnd;
  const bool negative = number->negative;
  const std::string_view text(start, static_cast<std::size_t>(p_ - start));
  // An integer of up to 15 digits is exact in a double, and so is any number
  // without an exponent that is too short to exceed one's range.
  const bool shortInteger = number->shortInteger(start);
  if constexpr (Write) {
    if (!number->exponent && printsAsItself(start + (negative ? 1 : 0), integerEnd, p_, negative)) {
      out_->put(text);
    } else if (shortInteger) {
      const double value = static_cast<double>(number->magnitude);
      out_->commit(writeJsonNumber(out_->room(kNumberRoom), negative ? -value : value));
    } else if (const std::optional<double> value = jsonNumberValue(text)) {
      out_->commit(writeJsonNumber(out_->room(kNumberRoom), *value));
    } else {
      out_->put(text);
    }
  } else {
    const bool surelyInRange = p_ != integerEnd && !number->exponent && text.size() < 300;
    if (!shortInteger && !surelyInRange && !jsonNumberValue(text)) ++largeNumbers_;
  }
  return true;
}

template <bool Write>
bool Walk<Write>::scalar() {
  switch (*p_) {
    case '"': return string();
    case 't': return literal("true", 4);
    case 'f': return literal("false", 5);
    case 'n': return literal("null", 4);
    default: return number();
  }
}

template <bool Write>
bool Walk<Write>::run() {
  skipSpace();
  // Each turn reads one value; containers push a frame, and after a value as
  // many containers close as end there.
  for (;;) {
    if (p_ == end_) return false;
    if (*p_ == '{' || *p_ == '[') {
      if (stack_.size() >= kMaxDepth) return false;  // the reader's located message
      const bool object = *p_ == '{';
      ++p_;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == (object ? '}' : ']')) {
        ++p_;
        put(object ? std::string_view("{}") : std::string_view("[]"));
      } else {
        put(object ? '{' : '[');
        stack_.push_back({object, false, static_cast<std::uint32_t>(keys_.size())});
        lineBreak();
        if (object && !memberKey()) return false;
        continue;
      }
    } else if (!scalar()) {
      return false;
    }

    for (;;) {
      if (stack_.empty()) {
        skipSpace();
        if (p_ != end_) return false;
        if constexpr (Write) return out_->flush();
        return true;
      }
      const Frame frame = stack_.back();
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        skipSpace();
        if constexpr (Write) {
          if (out_->stopped()) return false;
        }
        put(',');
        lineBreak();
        if (frame.object && !memberKey()) return false;
        break;  // the next entry's value
      }
      if (*p_ != (frame.object ? '}' : ']')) return false;
      ++p_;
      if (frame.object) forgetKeys(frame);
      stack_.pop_back();
      lineBreak();
      put(frame.object ? '}' : ']');
    }
  }
}

}  // namespace

std::optional<std::uint32_t> streamableJson(std::string_view text) {
  // Bytes the reader would first convert or repair (and name in its notice).
  if (fromUtf16WithByteOrderMark(text) || toReaderUtf8(text)) return std::nullopt;
  Walk<false> walk(text, {}, nullptr);
  if (!walk.run()) return std::nullopt;
  return walk.largeNumbers();
}

bool writeStreamedJson(std::string_view text, std::string_view indent, TextSink& sink) {
  return Walk<true>(text, indent, &sink).run();
}

}  // namespace brambix::json
