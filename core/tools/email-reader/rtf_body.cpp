#include "core/tools/email-reader/rtf_body.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "core/lib/text/utf16.h"
#include "core/tools/email-reader/code_page.h"

namespace brambix::email_reader {
namespace {

// A token that defaults to End; End is returned at the end of input and for a backslash that is
// the last byte.
struct Token {
  enum class Type { Open, Close, Word, Symbol, Hex, Text, End };
  Type type = Type::End;
  std::string_view text;  // a word's name, or a run of plain text
  bool hasParameter = false;
  long long parameter = 0;
  char symbol = 0;  // a control symbol; a backslash before a line break reads as '\n'
  std::uint8_t byte = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // Plain text stops at a backslash, brace or line break, so "ab\r\ncd" gives two Text tokens,
  // "ab" and "cd".
  Token next() {
    Token token;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\r' || c == '\n') {  // line breaks in the source are layout, not text
        ++at_;
        continue;
      }
      if (c == '{' || c == '}') {
        ++at_;
        token.type = c == '{' ? Token::Type::Open : Token::Type::Close;
        return token;
      }
      if (c == '\\') return control();
      const std::size_t start = at_;
      while (at_ < text_.size() && text_[at_] != '\\' && text_[at_] != '{' && text_[at_] != '}' && text_[at_] != '\r' &&
             text_[at_] != '\n')
        ++at_;
      token.type = Token::Type::Text;
      token.text = text_.substr(start, at_ - start);
      return token;
    }
    return token;
  }

  // \binN's data: raw bytes that may hold braces and backslashes.
  void skip(long long count) {
    const auto left = static_cast<long long>(text_.size() - at_);
    at_ += static_cast<std::size_t>(std::clamp(count, 0LL, left));
  }

 private:
  Token control() {
    Token token;
    ++at_;  // the backslash
    if (at_ >= text_.size()) return token;
    const char c = text_[at_];
    if (isLetter(c)) {
      const std::size_t start = at_;
      while (at_ < text_.size() && isLetter(text_[at_])) ++at_;
      token.type = Token::Type::Word;
      token.text = text_.substr(start, at_ - start);
      const bool negative = at_ + 1 < text_.size() && text_[at_] == '-' && isDigit(text_[at_ + 1]);
      if (negative) ++at_;
      if (at_ < text_.size() && isDigit(text_[at_])) {
        token.hasParameter = true;
        long long value = 0;
        // Longer numbers than RTF allows are read to their end and held at a bound.
        for (; at_ < text_.size() && isDigit(text_[at_]); ++at_)
          value = std::min(value * 10 + (text_[at_] - '0'), 10000000000LL);
        token.parameter = negative ? -value : value;
      }
      if (at_ < text_.size() && text_[at_] == ' ') ++at_;  // the delimiter belongs to the word
      return token;
    }
    ++at_;
    // "\'e9" gives a Hex token with byte 0xE9. "\'e" gives a Symbol "'", which symbol() shows as
    // nothing.
    if (c == '\'') {
      // Two hex digits; with fewer, the digits there are go with the broken escape.
      int value = 0;
      int digits = 0;
      for (; digits < 2 && at_ < text_.size() && hexDigit(text_[at_]) >= 0; ++digits, ++at_)
        value = value * 16 + hexDigit(text_[at_]);
      token.type = digits == 2 ? Token::Type::Hex : Token::Type::Symbol;
      token.byte = static_cast<std::uint8_t>(value);
      token.symbol = c;
      return token;
    }
    token.type = Token::Type::Symbol;
    token.symbol = c;
    // A backslash before CR LF makes one '\n' symbol and consumes both bytes; symbol() writes it
    // as CR LF.
    if (c == '\r' || c == '\n') {
      token.symbol = '\n';
      if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
    }
    return token;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Requires the literal "{\rtf1" start and decides within the first ten tokens. \fromhtml needs
// parameter 1, while \fromtext matches with any parameter or none.
RtfKind encapsulation(std::string_view rtf) {
  if (!rtf.starts_with("{\\rtf1")) return RtfKind::NotEncapsulated;
  Lexer lexer(rtf);
  for (int i = 0; i < 10; ++i) {
    const Token token = lexer.next();
    if (token.type == Token::Type::End) break;
    if (token.type != Token::Type::Word) continue;
    if (token.text == "fromhtml" && token.hasParameter && token.parameter == 1) return RtfKind::Html;
    if (token.text == "fromtext") return RtfKind::Text;
  }
  return RtfKind::NotEncapsulated;
}

// Each of these words sets skip for the rest of its group, and the group's closing brace restores
// the outer state.
constexpr std::array<std::string_view, 29> kSkippedDestinations = {
    "fonttbl",           "colortbl",     "stylesheet", "info",      "pict",     "object",    "listtable",
    "listoverridetable", "rsidtbl",      "revtbl",     "generator", "xmlnstbl", "themedata", "colorschememapping",
    "datastore",         "latentstyles", "pgdsctbl",   "mmathPr",   "fldinst",  "header",    "footer",
    "headerl",           "headerr",      "footerl",    "footerr",   "pntext",   "pntxta",    "pntxtb"};

bool skippedDestination(std::string_view word) {
  return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end();
}

struct Symbol {
  std::string_view word;
  char16_t unit;
};

constexpr std::array<Symbol, 9> kSymbols = {{
    {"lquote", u'\u2018'},
    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'},
    {"bullet", u'\u2022'},
    {"endash", u'\u2013'},
    {"emdash", u'\u2014'},
    {"emspace", u'\u2003'},
    {"enspace", u'\u2002'},
}};

// What a group saves and its closing brace restores.
struct State {
  bool skip = false;
  bool htmlTag = false;
  bool htmlRtf = false;
  bool fontTable = false;
  int codePage = 1252;
  long long fallback = 1;  // \ucN: characters after \uN that stand in for it
};

// Only fonts already defined can be redefined once this many are known.
constexpr std::size_t kMaxFonts = 4096;

struct Font {
  int charsetCodePage = 0;  // 0: none given
  int cpg = 0;              // \cpgN, which wins over the charset
};

class Unwrapper {
 public:
  Unwrapper(std::string_view rtf, RtfKind kind) : lexer_(rtf), kind_(kind) {}

  // A "{\*" group is decided by its first token. In an HTML body, \htmltag there turns on htmlTag,
  // and anything else skips the group. The decision changes only the new group's state, because
  // Open already pushed the outer one.
  Result<RtfBody> run() {
    bool groupStart = false;  // the previous token opened a group
    bool starred = false;     // "{\*": the group is skipped unless it is an HTML tag
    for (Token token = lexer_.next(); token.type != Token::Type::End; token = lexer_.next()) {
      const bool firstInStarredGroup = starred;
      starred = false;
      if (firstInStarredGroup) {
        if (token.type == Token::Type::Word && token.text == "htmltag" && kind_ == RtfKind::Html)
          state_.htmlTag = true;
        else
          state_.skip = true;
      }
      switch (token.type) {
        case Token::Type::Open:
          // Deeper nesting than kMaxRtfDepth fails the whole body rather than growing the stack
          // with the input.
          if (stack_.size() >= static_cast<std::size_t>(kMaxRtfDepth)) return makeError(std::string(kRtfBodyDamaged));
          stack_.push_back(state_);
          pendingFallback_ = 0;
          groupStart = true;
          continue;
        case Token::Type::Close:
          pendingFallback_ = 0;
          groupStart = false;
          // A "}" with nothing open, or the closing of the outermost group, ends the body;
          // anything after it is ignored.
          if (stack_.empty()) return finish();
          state_ = stack_.back();
          stack_.pop_back();
          if (stack_.empty()) return finish();  // the document's own group has closed
          continue;
        case Token::Type::Symbol:
          if (token.symbol == '*' && groupStart) {
            starred = true;
            groupStart = false;
            continue;
          }
          groupStart = false;
          if (consumeFallback()) continue;
          symbol(token.symbol);
          continue;
        case Token::Type::Hex:
          groupStart = false;
          if (consumeFallback()) continue;
          if (emitting()) emitBytes(std::string_view(reinterpret_cast<const char*>(&token.byte), 1));
          continue;
        case Token::Type::Text: {
          groupStart = false;
          std::string_view text = token.text;
          const auto dropped = static_cast<std::size_t>(std::min<long long>(pendingFallback_, text.size()));
          pendingFallback_ -= static_cast<long long>(dropped);
          text.remove_prefix(dropped);
          if (!text.empty() && emitting()) emitBytes(text);
          continue;
        }
        case Token::Type::Word:
          groupStart = false;
          // The \bin data is skipped even in emitting groups and is never output.
          if (token.text == "bin") {  // its data counts as one character, like the word itself
            lexer_.skip(token.parameter);
            consumeFallback();
            continue;
          }
          if (consumeFallback()) continue;
          word(token);
          continue;
        case Token::Type::End: break;
      }
    }
    return finish();  // groups left open at the end close there
  }

 private:
  // In an HTML body, text under \htmlrtf is hidden unless it lies in an HTML tag group; a text
  // body ignores \htmlrtf.
  bool emitting() const { return !state_.skip && (state_.htmlTag || kind_ == RtfKind::Text || !state_.htmlRtf); }

  // True when the token was one of the characters standing in for a \uN.
  bool consumeFallback() {
    if (pendingFallback_ <= 0) return false;
    --pendingFallback_;
    return true;
  }

  // Extends the last run only when it is 8-bit with the same code page; otherwise it starts a new
  // run at the current data size.
  void emitBytes(std::string_view bytes) {
    if (body_.runs.empty() || body_.runs.back().utf16 || body_.runs.back().codePage != state_.codePage)
      body_.runs.push_back({false, state_.codePage, body_.data.size(), 0});
    body_.data += bytes;
    body_.runs.back().size += bytes.size();
  }

  // Low byte first, so U+2019 is stored as 0x19 then 0x20. Consecutive units share one UTF-16 run.
  void emitUnit(char16_t unit) {
    if (!emitting()) return;
    if (body_.runs.empty() || !body_.runs.back().utf16) body_.runs.push_back({true, 0, body_.data.size(), 0});
    body_.data += static_cast<char>(unit & 0xFF);
    body_.data += static_cast<char>(unit >> 8);
    body_.runs.back().size += 2;
  }

  void symbol(char c) {
    if (!emitting()) return;
    switch (c) {
      case '{':
      case '}':
      case '\\': emitBytes(std::string_view(&c, 1)); break;
      case '\n': emitBytes("\r\n"); break;
      case '~': emitUnit(u'\u00A0'); break;
      case '_': emitUnit(u'\u00AD'); break;
      default:  // \- (optional hyphen), \: and the rest show nothing
        break;
    }
  }

  // \cpg beats the charset's code page; an unknown font, or one with neither, uses the current
  // \ansicpg default.
  int fontCodePage(long long number) const {
    const auto found = fonts_.find(number);
    if (found == fonts_.end()) return defaultCodePage_;
    if (found->second.cpg > 0) return found->second.cpg;
    if (found->second.charsetCodePage > 0) return found->second.charsetCodePage;
    return defaultCodePage_;
  }

  static int asCodePage(long long value) { return static_cast<int>(std::clamp(value, 0LL, 65535LL)); }

  void word(const Token& token) {
    const std::string_view name = token.text;
    const long long n = token.parameter;
    // The font table group is both skipped and marked, so its \f, \fcharset and \cpg are recorded
    // while its text is never emitted.
    if (name == "fonttbl") {
      state_.skip = true;
      state_.fontTable = true;
    } else if (skippedDestination(name)) {
      state_.skip = true;
    } else if (name == "f") {
      if (!token.hasParameter) return;
      if (state_.fontTable) {
        // A table of fonts that never end would otherwise grow with the input.
        definingFont_.reset();
        // The reset comes first, so a refused font number leaves the following \fcharset and \cpg
        // with no target instead of landing on the previous font.
        if (fonts_.size() < kMaxFonts || fonts_.contains(n)) definingFont_ = n;
      } else {
        state_.codePage = fontCodePage(n);
      }
    } else if (name == "fcharset") {
      if (state_.fontTable && definingFont_ && token.hasParameter)
        fonts_[*definingFont_].charsetCodePage = charsetCodePage(static_cast<int>(std::clamp(n, 0LL, 255LL)));
    } else if (name == "cpg") {
      if (state_.fontTable && definingFont_ && token.hasParameter) fonts_[*definingFont_].cpg = asCodePage(n);
    } else if (name == "ansicpg") {
      // Zero, negative or missing values leave the default unchanged.
      if (!token.hasParameter || n <= 0) return;
      defaultCodePage_ = asCodePage(n);
      state_.codePage = defaultCodePage_;
    } else if (name == "htmlrtf") {
      // "\htmlrtf" and "\htmlrtf1" turn hiding on; only "\htmlrtf0" turns it off.
      state_.htmlRtf = !(token.hasParameter && n == 0);
    } else if (name == "htmltag") {
      if (kind_ == RtfKind::Html) state_.htmlTag = true;
    } else if (name == "uc") {
      if (token.hasParameter) state_.fallback = std::max(0LL, n);
    } else if (name == "u") {
      if (!token.hasParameter) return;
      const long long unit = n < 0 ? n + 65536 : n;
      if (unit >= 0 && unit <= 0xFFFF) emitUnit(static_cast<char16_t>(unit));
      pendingFallback_ = state_.fallback;
    } else if (name == "par" || name == "line") {
      if (emitting()) emitBytes("\r\n");
    } else if (name == "tab") {
      if (emitting()) emitBytes("\t");
    } else {
      // Any other word matches at most one entry in kSymbols; words matching none are ignored.
      for (const Symbol& known : kSymbols)
        if (known.word == name) emitUnit(known.unit);
    }
  }

  // Leaves body_ moved-from; each Unwrapper is run once.
  Result<RtfBody> finish() {
    body_.kind = kind_;
    return std::move(body_);
  }

  Lexer lexer_;
  RtfKind kind_;
  State state_;
  std::vector<State> stack_;
  std::map<long long, Font> fonts_;
  std::optional<long long> definingFont_;
  int defaultCodePage_ = 1252;
  long long pendingFallback_ = 0;
  RtfBody body_;
};

}  // namespace

std::u16string RtfBody::units(const RtfRun& run) const { return text::utf16LeUnits(bytes(run)); }

// Input that is not encapsulated returns a default RtfBody without running the Unwrapper.
Result<RtfBody> unwrapRtfBody(std::string_view rtf) {
  const RtfKind kind = encapsulation(rtf);
  if (kind == RtfKind::NotEncapsulated) return RtfBody{};
  return Unwrapper(rtf, kind).run();
}

}  // namespace brambix::email_reader
