/*
 * Turns a format string written in any of the nine dialects into the dialect-neutral list of
 * parts, plus warnings. readFormat picks a reader for the dialect. Each reader walks the text left
 * to right, tries its dialect's tokens with longer ones first, and feeds a Builder that merges
 * neighbouring literal text and collects warnings. Builder::finish then moves a "." or "," that
 * ends the literal before a fraction into that fraction's separator. Characters that mean nothing
 * pass through as literals, one whole UTF-8 character at a time. strftime compounds and PHP's "c"
 * and "r" read their expansions recursively and append the result.
 */
#include "core/tools/date-format/readers.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace brambix::date_format {
namespace {

using enum FieldId;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes of the UTF-8 character at `at` (1 for a stray byte), so one
// character is never split between parts.
std::size_t charLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The length comes from the lead byte. "é" (0xC3 0xA9) gives 2. A stray continuation byte (below
  // 0xC0) gives 1. The length is capped at the bytes that remain.
  std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  length = std::min(length, text.size() - at);
  for (std::size_t i = 1; i < length; ++i) {
    // Stops at the first byte that is not a continuation byte, so a broken sequence keeps only its
    // valid prefix and the next byte starts a new character.
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

// Collects the parts of one reading and tags raw parts with the builder's dialect. finish must be
// the last call, because it moves the result out.
class Builder {
 public:
  explicit Builder(Dialect dialect) : dialect_(dialect) {}
  void literal(std::string text, std::string src) {
    // Adjacent literals merge, text and source alike, so "a" then "b" become one "ab" part. finish
    // relies on this to find the text just before a fraction.
    if (!parsed_.parts.empty() && parsed_.parts.back().kind == PartKind::Literal) {
      parsed_.parts.back().text += text;
      parsed_.parts.back().src += src;
    } else {
      parsed_.parts.push_back(Part::literal(std::move(text), std::move(src)));
    }
  }
  // For literal text written as itself, the source is the same string.
  void literal(std::string text) {
    std::string src = text;
    literal(std::move(text), std::move(src));
  }
  void field(FieldId id, std::string src) { parsed_.parts.push_back(Part::ofField(id, std::move(src))); }
  void fraction(int digits, bool trim, std::string src, std::string sep = {}) {
    Part part = Part::fraction(digits, trim, std::move(src));
    part.sep = std::move(sep);
    parsed_.parts.push_back(std::move(part));
  }
  void raw(std::string text, std::string label) {
    parsed_.parts.push_back(Part::raw(dialect_, std::move(text), std::move(label)));
  }
  void warn(std::string text) { parsed_.warnings.add(std::move(text)); }
  // One character of `format` at `at` as literal text; answers the index after it.
  std::size_t literalChar(std::string_view format, std::size_t at) {
    const auto length = charLength(format, at);
    literal(std::string(format.substr(at, length)));
    return at + length;
  }
  // The character after an escape at `at` as literal text, the escape kept in its source.
  std::size_t escapedChar(std::string_view format, std::size_t at) {
    // The caller makes sure a character follows the escape. For "\T" the text is "T", the source
    // is "\T", and the result is at + 2.
    const auto length = charLength(format, at + 1);
    literal(std::string(format.substr(at + 1, length)), std::string(format.substr(at, length + 1)));
    return at + length + 1;
  }
  void append(const ParsedFormat& other) {
    for (const auto& part : other.parts) {
      if (part.kind == PartKind::Literal) {
        // Appended literals go through literal() so they merge with what is already there.
        // Warnings are deduplicated again.
        literal(part.text, part.src);
      } else {
        parsed_.parts.push_back(part);
      }
    }
    for (const auto& warning : other.warnings.list()) warn(warning);
  }

  // The separator step, then the result.
  ParsedFormat finish() {
    auto& parts = parsed_.parts;
    // Java's "ss.SSS" reads as Second2, literal "." and a 3-digit fraction. This step empties the
    // literal, sets sep to "." and makes the fraction's source ".SSS". The empty literal is then
    // erased, and --i keeps the index on the part after the fraction.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      Part& fraction = parts[i];
      Part& before = parts[i - 1];
      // Skips fractions that already have a separator (Go sets its own) and fractions not preceded
      // by a literal.
      if (fraction.kind != PartKind::Fraction || !fraction.sep.empty() || before.kind != PartKind::Literal) continue;
      if (before.text.empty() || (before.text.back() != '.' && before.text.back() != ',')) continue;
      const char sep = before.text.back();
      before.text.pop_back();
      // A literal's source can differ from its text, for example with escapes or quotes, so the
      // source loses its last character only when that character is the separator.
      if (!before.src.empty() && before.src.back() == sep) before.src.pop_back();
      fraction.sep = std::string(1, sep);
      fraction.src = fraction.sep + fraction.src;
      if (before.text.empty()) {
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i - 1));
        --i;
      }
    }
    return std::move(parsed_);
  }

 private:
  Dialect dialect_;
  ParsedFormat parsed_;
};

// ---- Go --------------------------------------------------------------------

struct Entry {
  // An entry has either a field or a raw label, which readEntry checks in that order.
  std::string_view token;
  std::optional<FieldId> field;
  std::string_view raw;  // the label when the entry has no field
};

// The first entry of the ordered table that the text continues with, read as its
// field or raw token; answers its length, or 0 when none matches. Moment's "Do" is
// the day followed by its ordinal suffix.
std::size_t readEntry(Builder& out, std::span<const Entry> entries, std::string_view rest) {
  for (const auto& entry : entries) {
    // The tables list longer tokens before their prefixes ("January" before "Jan", "YYYY" before
    // "YY"), so the first match is the longest one. Empty tokens are skipped, which makes an empty
    // end row inert.
    if (entry.token.empty() || !rest.starts_with(entry.token)) continue;
    if (entry.field) {
      out.field(*entry.field, std::string(entry.token));
      // The suffix field has an empty source, so a preview of "Do" on the 29th prints "29th".
      if (entry.token == "Do") out.field(DaySuffix, "");
    } else {
      out.raw(std::string(entry.token), std::string(entry.raw));
    }
    return entry.token.size();
  }
  return 0;
}

ParsedFormat readGo(std::string_view format) {
  // Order matters: "2006" must come before "2", "-070000" before "-0700" before "-07", and "__2"
  // before "_2". Offsets with seconds have no field and stay raw.
  static constexpr std::array<Entry, 34> entries = {{
      {"January", MonthLong, {}},
      {"Jan", MonthShort, {}},
      {"Monday", WeekdayLong, {}},
      {"Mon", WeekdayShort, {}},
      {"MST", ZoneAbbr, {}},
      {"2006", Year, {}},
      {"002", DayOfYear3, {}},
      {"01", Month2, {}},
      {"02", Day2, {}},
      {"03", Hour12_2, {}},
      {"04", Minute2, {}},
      {"05", Second2, {}},
      {"06", Year2, {}},
      {"15", Hour2, {}},
      {"__2", DayOfYearSpace, {}},
      {"_2", DaySpace, {}},
      {"PM", Ampm, {}},
      {"pm", AmpmLower, {}},
      {"-070000", {}, "UTC offset with seconds (-070000)"},
      {"-07:00:00", {}, "UTC offset with seconds (-07:00:00)"},
      {"-0700", Offset, {}},
      {"-07:00", OffsetColon, {}},
      {"-07", OffsetHour, {}},
      {"Z070000", {}, "UTC offset with seconds, Z for UTC (Z070000)"},
      {"Z07:00:00", {}, "UTC offset with seconds, Z for UTC (Z07:00:00)"},
      {"Z0700", OffsetZ, {}},
      {"Z07:00", OffsetColonZ, {}},
      {"Z07", OffsetHourZ, {}},
      {"1", Month, {}},
      {"2", Day, {}},
      {"3", Hour12, {}},
      {"4", Minute, {}},
      {"5", Second, {}},
      {"", {}, {}},
  }};
  // Indexed by the second digit minus "1", so "01" gives Month2 and "06" gives Year2.
  static constexpr std::array<FieldId, 6> zeroTokens = {Month2, Day2, Hour12_2, Minute2, Second2, Year2};
  Builder out(Dialect::Go);
  std::size_t i = 0;
  while (i < format.size()) {
    const auto rest = format.substr(i);
    // In "_2006" the underscore is text and not the "_2" day token. Only "_" is emitted here, so
    // the next pass reads "2006" as the year.
    if (rest.starts_with("_2006")) {
      out.literal("_");
      i += 1;
      continue;
    }
    // A "0" followed by 1 to 6 is always one of the zero-padded fields. "002" does not qualify
    // here and falls to the table's DayOfYear3.
    if (rest.size() >= 2 && rest[0] == '0' && rest[1] >= '1' && rest[1] <= '6') {
      out.field(zeroTokens[rest[1] - '1'], std::string(rest.substr(0, 2)));
      i += 2;
      continue;
    }
    // A fraction is "." or "," followed by a run of one digit, 0 or 9. Zeros keep trailing zeros
    // and nines trim them. ".000" gives 3 digits, and ".999999" gives 6 trimmed digits.
    if ((rest[0] == '.' || rest[0] == ',') && rest.size() >= 2 && (rest[1] == '0' || rest[1] == '9')) {
      std::size_t run = 1;
      while (run + 1 < rest.size() && rest[run + 1] == rest[1]) ++run;
      // The run must end the format or be followed by a non-digit. ".0001" is therefore no
      // fraction, and its "." is read through the table and as text.
      if (run + 1 >= rest.size() || !isDigit(rest[run + 1])) {
        const std::string src(rest.substr(0, run + 1));
        int digits = static_cast<int>(run);
        // Ten zeros after the dot give 9 digits, and the source is kept with all ten.
        if (digits > 9) {
          out.warn("Go supports at most 9 fractional digits. " + src + " prints 9.");
          digits = 9;
        }
        // The separator is set here, so finish leaves this fraction alone.
        out.fraction(digits, rest[1] == '9', src, std::string(1, rest[0]));
        i += run + 1;
        continue;
      }
    }
    if (const auto length = readEntry(out, entries, rest)) {
      i += length;
      continue;
    }
    // Anything else is one literal character, so multi-byte UTF-8 stays whole.
    i = out.literalChar(format, i);
  }
  return out.finish();
}

// ---- strftime ----------------------------------------------------------------

struct StrftimeField {
  // plain is the directive's default. dash, under and zero are the variants chosen by the "-", "_"
  // and "0" flags, when the letter has them.
  char letter;
  FieldId plain;
  std::optional<FieldId> dash, under, zero;
};

// The final '\0' row is an end marker. Searches stop before it, and landing on it means "not a
// field".
constexpr std::array<StrftimeField, 27> kStrftimeFields = {{
    {'Y', Year, {}, {}, {}},
    {'y', Year2, {}, {}, {}},
    {'G', IsoWeekYear, {}, {}, {}},
    {'V', IsoWeek, {}, {}, {}},
    {'m', Month2, Month, {}, {}},
    {'b', MonthShort, {}, {}, {}},
    {'h', MonthShort, {}, {}, {}},
    {'B', MonthLong, {}, {}, {}},
    {'d', Day2, Day, DaySpace, {}},
    {'e', DaySpace, Day, {}, Day2},
    {'j', DayOfYear3, DayOfYear, DayOfYearSpace, {}},
    {'a', WeekdayShort, {}, {}, {}},
    {'A', WeekdayLong, {}, {}, {}},
    {'u', WeekdayIso, {}, {}, {}},
    {'w', Weekday0, {}, {}, {}},
    {'H', Hour2, Hour, HourSpace, {}},
    {'k', HourSpace, Hour, {}, Hour2},
    {'I', Hour12_2, Hour12, Hour12Space, {}},
    {'l', Hour12Space, Hour12, {}, Hour12_2},
    {'M', Minute2, Minute, {}, {}},
    {'S', Second2, Second, {}, {}},
    {'p', Ampm, {}, {}, {}},
    {'P', AmpmLower, {}, {}, {}},
    {'Z', ZoneAbbr, {}, {}, {}},
    {'s', Unix, {}, {}, {}},
    {'Q', UnixMs, {}, {}, {}},
    {'\0', Year, {}, {}, {}},
}};

// These directives have no matching field, so they are kept as raw tokens with a meaning label.
constexpr std::array<std::pair<char, std::string_view>, 9> kStrftimeRaw = {{
    {'c', "Locale date and time"},
    {'x', "Locale date"},
    {'X', "Locale time"},
    {'C', "Century (20)"},
    {'g', "ISO week-numbering year, 2 digits"},
    {'U', "Week of year, Sunday first"},
    {'W', "Week of year, Monday first"},
    {'+', "Date and time in date(1) format"},
    {'v', "Date as 2-Jan-2006 (Ruby)"},
}};

// Each of these stands for several directives. "%F" reads "%Y-%m-%d" in the same dialect and
// appends Year, "-", Month2, "-", Day2, each with its own source such as "%Y".
std::string_view strftimeCompound(char letter) {
  switch (letter) {
    case 'F': return "%Y-%m-%d";
    case 'T': return "%H:%M:%S";
    case 'R': return "%H:%M";
    case 'D': return "%m/%d/%y";
    case 'r': return "%I:%M:%S %p";
    default: return {};
  }
}

ParsedFormat readStrftime(Dialect dialect, std::string_view format) {
  Builder out(dialect);
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      i = out.literalChar(format, i);
      continue;
    }
    // A directive is "%", then flags, then width digits, then up to three colons, then one
    // character.
    std::size_t at = i + 1;
    std::string flags;
    while (at < format.size() && std::string_view("-_0^#").find(format[at]) != std::string_view::npos) {
      flags += format[at++];
    }
    const std::size_t widthStart = at;
    while (at < format.size() && isDigit(format[at])) ++at;
    const std::string width(format.substr(widthStart, at - widthStart));
    int colons = 0;
    // Colons only change "%z": "%:z" gives OffsetColon, and "%::z" or "%:::z" gives a raw token.
    while (at < format.size() && format[at] == ':' && colons < 3) {
      ++colons;
      ++at;
    }
    // A "%" with nothing usable after it, as in "abc%" or "%-", becomes a literal "%" whose source
    // runs to the end, and reading stops.
    if (at >= format.size()) {
      out.warn("The format ends with a lone %.");
      out.literal("%", std::string(format.substr(i)));
      break;
    }
    // The directive character may be multi-byte. Only single bytes match the tables, so "%é"
    // becomes the unknown-directive warning and text.
    const auto length = charLength(format, at);
    const char c = format[at];
    const std::string src(format.substr(i, at + length - i));
    i = at + length;
    // Case-changing flags only produce a warning; the directive is still read as usual.
    for (char flag : {'^', '#'}) {
      if (flags.find(flag) != std::string::npos) {
        out.warn(std::string("The ") + flag + " flag in " + src +
                 " changes letter case. Other dialects cannot do that, so it was ignored.");
      }
    }
    if (length == 1 && c == '%') {
      out.literal("%", src);
    } else if (length == 1 && c == 'n') {
      out.literal("\n", src);
    } else if (length == 1 && c == 't') {
      out.literal("\t", src);
    } else if (length == 1 && c == 'z') {
      if (colons == 0) {
        out.field(Offset, src);
      } else if (colons == 1) {
        out.field(OffsetColon, src);
      } else {
        out.raw(src, "UTC offset with seconds (-07:00:00)");
      }
    } else if (length == 1 && c == 'f') {
      // Python's "%f" is microseconds, so the fraction has 6 digits.
      out.fraction(6, false, src);
    } else if (length == 1 && (c == 'L' || c == 'N')) {
      // Ruby's "%L" defaults to 3 digits and "%N" to 9. A width overrides this, clamped to 1 to 9:
      // "%6N" gives 6 and "%12N" gives 9. Leading zeros are taken as flags, and only three width
      // digits reach stoi.
      const int digits = width.empty() ? (c == 'L' ? 3 : 9) : std::clamp(std::stoi(width.substr(0, 3)), 1, 9);
      out.fraction(digits, false, src);
    } else if (length == 1 && !strftimeCompound(c).empty()) {
      // The expansion is read in the same dialect and appended, so its literals merge with the
      // current text and its warnings carry over.
      out.append(readStrftime(dialect, strftimeCompound(c)));
    } else {
      // A multi-byte directive character goes straight to the end marker, so it is never taken as
      // a field.
      const auto* field = length == 1 ? std::find_if(kStrftimeFields.begin(), kStrftimeFields.end() - 1,
                                                     [c](const auto& f) { return f.letter == c; })
                                      : kStrftimeFields.end() - 1;
      const auto* raw =
          std::find_if(kStrftimeRaw.begin(), kStrftimeRaw.end(), [c](const auto& r) { return r.first == c; });
      if (field != kStrftimeFields.end() - 1) {
        FieldId chosen = field->plain;
        // Flags are tried in the order "-", "_", "0", and the first one with a variant wins. "%-d"
        // gives Day and "%0e" gives Day2. "%_e" warns, because "e" has no space variant, and keeps
        // DaySpace. In "%-_d" the "_" is never looked at.
        for (const auto& [flag, variant] :
             {std::pair{'-', field->dash}, std::pair{'_', field->under}, std::pair{'0', field->zero}}) {
          if (flags.find(flag) == std::string::npos) continue;
          if (variant) {
            chosen = *variant;
            break;
          }
          out.warn("The padding flag in " + src + " has no effect on other dialects. It was ignored.");
        }
        // A width is kept only for fraction directives; on fields it is dropped with a warning.
        if (!width.empty()) out.warn("The width in " + src + " was ignored.");
        out.field(chosen, src);
      } else if (length == 1 && raw != kStrftimeRaw.end()) {
        out.raw(src, std::string(raw->second));
      } else {
        // An unknown directive such as "%K" stays as text, the whole directive included.
        out.warn(src + " is not a known strftime directive. It was read as text.");
        out.literal(src);
      }
    }
  }
  return out.finish();
}

// ---- Java and date-fns -------------------------------------------------------

// What a run of one pattern letter reads as.
struct Lookup {
  // Unknown is the default, so returning {} means the letter is not known.
  enum Kind { Field, Raw, Fraction, TooMany, Unknown } kind = Unknown;
  FieldId field = Year;
  std::string_view label;
};

Lookup field(FieldId id) { return {Lookup::Field, id, {}}; }
Lookup raw(std::string_view label) { return {Lookup::Raw, Year, label}; }
constexpr Lookup kTooMany{Lookup::TooMany, Year, {}};

Lookup weekdayName(int n) {
  // One to three letters give the short name, four the long name, and five or more the narrow raw
  // form.
  if (n <= 3) return field(WeekdayShort);
  if (n == 4) return field(WeekdayLong);
  return raw("Weekday name, narrow");
}

Lookup quarterOrMonth(char c, int n) {
  // For quarters, one letter gives Quarter and two give a raw 2-digit quarter. Three or more give
  // the raw text form.
  if (c == 'Q' || c == 'q')
    return n == 1 ? field(Quarter) : n == 2 ? raw("Quarter, 2 digits (01)") : raw("Quarter as text (Q1)");
  if (n == 1) return field(Month);
  if (n == 2) return field(Month2);
  if (n == 3) return field(MonthShort);
  if (n == 4) return field(MonthLong);
  return raw("Month, narrow (J)");
}

// Letters both dialects read alike.
std::optional<Lookup> sharedLetter(char c, int n) {
  switch (c) {
    case 'G': return raw("Era (AD)");
    case 'Q':
    case 'q':
    case 'M':
    case 'L': return quarterOrMonth(c, n);
    // Runs longer than the field's widest form, such as "ddd", are TooMany in both dialects.
    case 'd': return n == 1 ? field(Day) : n == 2 ? field(Day2) : kTooMany;
    case 'D':
      return n == 1   ? field(DayOfYear)
             : n == 2 ? raw("Day of year, at least 2 digits")
             : n == 3 ? field(DayOfYear3)
                      : kTooMany;
    case 'E': return weekdayName(n);
    case 'B': return raw("Day period (in the morning)");
    case 'h': return n == 1 ? field(Hour12) : n == 2 ? field(Hour12_2) : kTooMany;
    // Hours that count 0 to 11 or 1 to 24 have no matching field, so they stay raw.
    case 'K': return n <= 2 ? raw("Hour, 12-hour (0 to 11)") : kTooMany;
    case 'k': return n <= 2 ? raw("Hour, 24-hour (1 to 24)") : kTooMany;
    case 'H': return n == 1 ? field(Hour) : n == 2 ? field(Hour2) : kTooMany;
    case 'm': return n == 1 ? field(Minute) : n == 2 ? field(Minute2) : kTooMany;
    case 's': return n == 1 ? field(Second) : n == 2 ? field(Second2) : kTooMany;
    case 'O': return raw("Localized offset (GMT-7)");
    default: return std::nullopt;
  }
}

Lookup javaLetter(char c, int n) {
  if (auto shared = sharedLetter(c, n)) return *shared;
  switch (c) {
    case 'u':
    // Two letters give the 2-digit year and any other count gives the full year, so "y" and "yyy"
    // both read as Year.
    case 'y': return n == 2 ? field(Year2) : field(Year);
    // Java's week-based year is read as the ISO week-numbering year, except for the 2-letter form.
    case 'Y': return n == 2 ? raw("Week-based year, 2 digits") : field(IsoWeekYear);
    case 'w': return n <= 2 ? field(IsoWeek) : kTooMany;
    case 'W': return raw("Week of month");
    case 'e': return n <= 2 ? field(WeekdayIso) : weekdayName(n);
    // "c" gives the ISO weekday number, then the short name, then names by count as for "E".
    case 'c': return n == 1 ? field(WeekdayIso) : n == 2 ? field(WeekdayShort) : weekdayName(n);
    case 'F': return raw("Aligned week of month");
    case 'a': return n == 1 ? field(Ampm) : kTooMany;
    // Up to nine S letters become a fraction with that many digits, so "SSS" gives 3.
    case 'S': return n <= 9 ? Lookup{Lookup::Fraction, Year, {}} : kTooMany;
    case 'A': return raw("Milliseconds of day");
    case 'n': return raw("Nanoseconds of second");
    case 'N': return raw("Nanoseconds of day");
    case 'V': return n == 2 ? field(ZoneId) : kTooMany;
    case 'v': return raw("Generic time zone name");
    case 'z': return n <= 3 ? field(ZoneAbbr) : n == 4 ? raw("Time zone name (Mountain Standard Time)") : kTooMany;
    case 'X':
      return n == 1   ? field(OffsetHourZ)
             : n == 2 ? field(OffsetZ)
             : n == 3 ? field(OffsetColonZ)
             : n <= 5 ? raw("UTC offset with seconds, Z for UTC")
                      : kTooMany;
    case 'x':
      return n == 1   ? field(OffsetHour)
             : n == 2 ? field(Offset)
             : n == 3 ? field(OffsetColon)
             : n <= 5 ? raw("UTC offset with seconds")
                      : kTooMany;
    case 'Z':
      return n <= 3   ? field(Offset)
             : n == 4 ? raw("Localized offset (GMT-07:00)")
             : n == 5 ? field(OffsetColonZ)
                      : kTooMany;
    // Any other letter is Unknown, so readPattern warns and prints the run as text.
    default: return {};
  }
}

Lookup dateFnsLetter(char c, int n) {
  if (auto shared = sharedLetter(c, n)) return *shared;
  switch (c) {
    case 'y': return n == 2 ? field(Year2) : field(Year);
    case 'Y': return raw("Local week-numbering year");
    case 'R': return n == 2 ? raw("ISO week-numbering year, 2 digits") : field(IsoWeekYear);
    case 'u': return raw("Extended year");
    case 'w': return raw("Local week of year");
    case 'I': return n <= 2 ? field(IsoWeek) : kTooMany;
    case 'i': return n == 1 ? field(WeekdayIso) : n == 2 ? raw("ISO weekday, 2 digits") : weekdayName(n);
    case 'e':
    case 'c': return n <= 2 ? raw("Local weekday number") : weekdayName(n);
    // "a" or "aa" gives AM/PM, "aaa" gives am/pm, and longer runs give the raw long form.
    case 'a': return n <= 2 ? field(Ampm) : n == 3 ? field(AmpmLower) : raw("AM or PM, long (a.m.)");
    case 'b': return raw("AM, PM, noon, or midnight");
    // Unlike Java there is no upper bound here; readPattern clamps the digits at 9.
    case 'S': return {Lookup::Fraction, Year, {}};
    case 'X':
      return n == 1   ? field(OffsetHourZ)
             : n == 2 ? field(OffsetZ)
             : n == 3 ? field(OffsetColonZ)
                      : raw("UTC offset with seconds, Z for UTC");
    case 'x':
      return n == 1   ? field(OffsetHour)
             : n == 2 ? field(Offset)
             : n == 3 ? field(OffsetColon)
                      : raw("UTC offset with seconds");
    case 'z': return n <= 3 ? field(ZoneAbbr) : raw("Localized offset (GMT-07:00)");
    // "t" is Unix seconds and "T" is Unix milliseconds, whatever the run length.
    case 't': return field(Unix);
    case 'T': return field(UnixMs);
    case 'P': return raw("Locale date");
    case 'p': return raw("Locale time");
    default: return {};
  }
}

std::string lowered(std::string text) {
  // Lower-cases ASCII only, for the suggestions in warnings: "YYYY" becomes "yyyy".
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return text;
}

ParsedFormat readPattern(Dialect dialect, std::string_view format) {
  // Java and date-fns share this walk: quoted text first, then Java's brackets and reserved
  // characters, then runs of one letter looked up by letter and count.
  const bool java = dialect == Dialect::Java;
  Builder out(dialect);
  const std::string name(dialectLabel(dialect));
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '\'') {
      if (i + 1 < format.size() && format[i + 1] == '\'') {
        // Two quotes outside a quoted section print one quote.
        out.literal("'", "''");
        i += 2;
        continue;
      }
      std::string text;
      std::size_t at = i + 1;
      bool closed = false;
      while (at < format.size()) {
        if (format[at] == '\'') {
          // Inside a section "''" is a quote, and a lone quote ends it. "'o''clock'" gives
          // "o'clock". An unclosed section takes the rest of the format as text.
          if (at + 1 < format.size() && format[at + 1] == '\'') {
            text += '\'';
            at += 2;
            continue;
          }
          closed = true;
          ++at;
          break;
        }
        text += format[at++];
      }
      if (!closed) out.warn("A quote is not closed. The rest of the format was read as text.");
      out.literal(std::move(text), std::string(format.substr(i, at - i)));
      i = at;
      continue;
    }
    // The brackets produce no part at all, not even a source.
    if (java && (c == '[' || c == ']')) {
      out.warn("Optional sections in [ ] only affect parsing. The brackets were removed.");
      ++i;
      continue;
    }
    if (java && (c == '{' || c == '}' || c == '#')) {
      out.warn(std::string("Java reserves ") + c + ". Quote it as '" + c + "'.");
      // Reserved characters still print as text after the warning.
      out.literal(std::string(1, c));
      ++i;
      continue;
    }
    // Non-letters, including every byte of a multi-byte character, become literal text one
    // character at a time.
    if (!isLetter(c)) {
      i = out.literalChar(format, i);
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    // A run of "p" pads the letter run that follows. Only exactly "ppd", "ppH", "pph" and "pppD"
    // become space-padded fields. Anything else, such as "ppdd", is one raw token that includes
    // the padded letters.
    if (java && c == 'p') {
      std::size_t next = 0;
      const std::size_t after = i + run;
      // Only a letter directly after the "p" run is taken as its target.
      if (after < format.size() && isLetter(format[after])) {
        while (after + next < format.size() && format[after + next] == format[after]) ++next;
      }
      const std::string src(format.substr(i, run + next));
      const char padded = next == 1 ? format[after] : '\0';
      if (run == 2 && padded == 'd') {
        out.field(DaySpace, src);
      } else if (run == 2 && padded == 'H') {
        out.field(HourSpace, src);
      } else if (run == 2 && padded == 'h') {
        out.field(Hour12Space, src);
      } else if (run == 3 && padded == 'D') {
        out.field(DayOfYearSpace, src);
      } else {
        out.raw(src, "Padded with spaces");
      }
      i += run + next;
      continue;
    }
    const std::string token(format.substr(i, run));
    // date-fns ordinals are one of these letters plus "o". "do" gives Day followed by its suffix.
    // The others stay raw as ordinal numbers.
    if (!java && run == 1 && i + 1 < format.size() && format[i + 1] == 'o' &&
        std::string_view("yRQqMLwIdDiecchHKkms").find(c) != std::string_view::npos) {
      const std::string src = token + "o";
      if (c == 'd') {
        out.field(Day, src);
        out.field(DaySuffix, "");
      } else {
        out.raw(src, "Ordinal number (1st)");
      }
      i += 2;
      continue;
    }
    // These warnings do not change the reading, which still goes through dateFnsLetter.
    if (!java && c == 'Y' && (run == 2 || run == 4)) {
      out.warn("date-fns throws on " + token +
               " unless you pass useAdditionalWeekYearTokens: true. For the calendar year, use " + lowered(token) +
               ".");
    }
    if (!java && c == 'D' && (run == 1 || run == 2)) {
      out.warn("date-fns throws on " + token +
               " unless you pass useAdditionalDayOfYearTokens: true. For the day of month, use " + lowered(token) +
               ".");
    }
    const Lookup found = java ? javaLetter(c, static_cast<int>(run)) : dateFnsLetter(c, static_cast<int>(run));
    switch (found.kind) {
      case Lookup::Field: out.field(found.field, token); break;
      case Lookup::Raw: out.raw(token, std::string(found.label)); break;
      // Fraction digits are clamped at 9. For Java, runs over 9 were already TooMany.
      case Lookup::Fraction: out.fraction(static_cast<int>(std::min<std::size_t>(run, 9)), false, token); break;
      case Lookup::TooMany:
        out.warn(name + " does not accept " + token + " (too many letters).");
        // A run with too many letters prints as text.
        out.literal(token);
        break;
      case Lookup::Unknown:
        out.warn((java ? "Java rejects the unquoted letter " : "date-fns throws on the unquoted letter ") +
                 std::string(1, c) + ". Quote text as '" + token + "'.");
        out.literal(token);
        break;
    }
    i += run;
  }
  return out.finish();
}

// ---- Moment.js / Day.js ------------------------------------------------------

ParsedFormat readMoment(std::string_view format) {
  // Within each letter, longer tokens come first ("YYYYYY", "YYYY", "YY"; "DDDDo" before "DDDD";
  // "Do" before "DD" before "D"). "YYY" therefore reads as Year2 followed by a literal "Y".
  static constexpr std::array<Entry, 54> entries = {{
      {"YYYYYY", {}, "Year, 6 digits with sign"},
      {"YYYY", Year, {}},
      {"YY", Year2, {}},
      {"GGGG", IsoWeekYear, {}},
      {"GG", {}, "ISO week-numbering year, 2 digits"},
      {"gggg", {}, "Local week-numbering year"},
      {"gg", {}, "Local week-numbering year, 2 digits"},
      {"MMMM", MonthLong, {}},
      {"MMM", MonthShort, {}},
      {"MM", Month2, {}},
      {"Mo", {}, "Month, ordinal (1st)"},
      {"M", Month, {}},
      {"Qo", {}, "Quarter, ordinal (1st)"},
      {"Q", Quarter, {}},
      {"DDDDo", {}, "Day of year, ordinal"},
      {"DDDD", DayOfYear3, {}},
      {"DDDo", {}, "Day of year, ordinal"},
      {"DDD", DayOfYear, {}},
      {"Do", Day, {}},  // and the suffix
      {"DD", Day2, {}},
      {"D", Day, {}},
      {"dddd", WeekdayLong, {}},
      {"ddd", WeekdayShort, {}},
      {"dd", {}, "Weekday name, 2 letters (Mo)"},
      {"do", {}, "Weekday number, ordinal"},
      {"d", Weekday0, {}},
      {"E", WeekdayIso, {}},
      {"e", {}, "Local weekday number"},
      {"WW", IsoWeek, {}},
      {"Wo", {}, "ISO week, ordinal"},
      {"W", IsoWeek, {}},
      {"ww", {}, "Local week of year"},
      {"wo", {}, "Local week, ordinal"},
      {"w", {}, "Local week of year"},
      {"HH", Hour2, {}},
      {"H", Hour, {}},
      {"hh", Hour12_2, {}},
      {"h", Hour12, {}},
      {"kk", {}, "Hour, 24-hour (1 to 24), 2 digits"},
      {"k", {}, "Hour, 24-hour (1 to 24)"},
      {"mm", Minute2, {}},
      {"m", Minute, {}},
      {"ss", Second2, {}},
      {"s", Second, {}},
      {"A", Ampm, {}},
      {"a", AmpmLower, {}},
      {"ZZ", Offset, {}},
      {"Z", OffsetColon, {}},
      {"zz", ZoneAbbr, {}},
      {"z", ZoneAbbr, {}},
      {"X", Unix, {}},
      {"x", UnixMs, {}},
      {"N", {}, "Era (AD)"},
      {"y", {}, "Era year"},
  }};
  Builder out(Dialect::Moment);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '[') {
      const auto close = format.find(']', i + 1);
      const auto open = format.find('[', i + 1);
      // A bracket becomes literal text up to the first "]" only if no "[" comes before that "]";
      // the source keeps the brackets. In "[[a]" the first "[" prints as itself and "[a]" gives
      // "a".
      if (close != std::string_view::npos && (open == std::string_view::npos || open > close)) {
        out.literal(std::string(format.substr(i + 1, close - i - 1)), std::string(format.substr(i, close - i + 1)));
        i = close + 1;
        continue;
      }
    }
    // A backslash escapes the next character. A backslash at the end falls through and prints as
    // itself.
    if (c == '\\' && i + 1 < format.size()) {
      i = out.escapedChar(format, i);
      continue;
    }
    // Any run of S is a fraction, clamped at 9 digits.
    if (c == 'S') {
      std::size_t run = 1;
      while (i + run < format.size() && format[i + run] == 'S') ++run;
      out.fraction(static_cast<int>(std::min<std::size_t>(run, 9)), false, std::string(format.substr(i, run)));
      i += run;
      continue;
    }
    if (const auto length = readEntry(out, entries, format.substr(i))) {
      i += length;
      continue;
    }
    i = out.literalChar(format, i);
  }
  return out.finish();
}

// ---- PHP ----------------------------------------------------------------------

ParsedFormat readPhp(std::string_view format) {
  // Every letter is its own token; runs are not grouped, so "dd" is two Day2 fields.
  Builder out(Dialect::Php);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '\\') {
      // A trailing backslash prints as itself.
      if (i + 1 >= format.size()) {
        out.literal("\\");
        break;
      }
      i = out.escapedChar(format, i);
      continue;
    }
    const std::string src(1, c);
    std::optional<FieldId> id;
    std::string_view rawLabel;
    switch (c) {
      case 'd': id = Day2; break;
      case 'D': id = WeekdayShort; break;
      case 'j': id = Day; break;
      case 'l': id = WeekdayLong; break;
      case 'N': id = WeekdayIso; break;
      case 'S': id = DaySuffix; break;
      case 'w': id = Weekday0; break;
      case 'z': id = DayOfYear0; break;
      case 'W': id = IsoWeek; break;
      case 'F': id = MonthLong; break;
      case 'm': id = Month2; break;
      case 'M': id = MonthShort; break;
      case 'n': id = Month; break;
      case 'o': id = IsoWeekYear; break;
      case 'Y': id = Year; break;
      case 'y': id = Year2; break;
      case 'a': id = AmpmLower; break;
      case 'A': id = Ampm; break;
      case 'g': id = Hour12; break;
      case 'G': id = Hour; break;
      case 'h': id = Hour12_2; break;
      case 'H': id = Hour2; break;
      case 'i': id = Minute2; break;
      case 's': id = Second2; break;
      case 'e': id = ZoneId; break;
      case 'O': id = Offset; break;
      case 'P': id = OffsetColon; break;
      case 'p': id = OffsetColonZ; break;
      case 'T': id = ZoneAbbr; break;
      case 'U': id = Unix; break;
      case 't': rawLabel = "Days in the month"; break;
      case 'L': rawLabel = "Leap year (1 or 0)"; break;
      case 'X': rawLabel = "Year with sign, at least 4 digits"; break;
      case 'x': rawLabel = "Year, at least 4 digits, sign when needed"; break;
      case 'B': rawLabel = "Swatch Internet time"; break;
      case 'I': rawLabel = "Daylight saving time (1 or 0)"; break;
      case 'Z': rawLabel = "UTC offset in seconds"; break;
      default: break;
    }
    if (id) {
      out.field(*id, src);
    } else if (!rawLabel.empty()) {
      out.raw(src, std::string(rawLabel));
    } else if (c == 'u' || c == 'v') {
      // "u" is microseconds, so 6 digits; "v" is milliseconds, so 3.
      out.fraction(c == 'u' ? 6 : 3, false, src);
    } else if (c == 'c') {
      // "c" and "r" are read from their expansions, where "\\T" keeps the T as text. The parts
      // carry the expansion's letters as their sources.
      out.append(readPhp("Y-m-d\\TH:i:sP"));
    } else if (c == 'r') {
      out.append(readPhp("D, d M Y H:i:s O"));
    } else {
      // literalChar has already advanced, so continue skips the single-step increment below.
      i = out.literalChar(format, i);
      continue;
    }
    ++i;
  }
  return out.finish();
}

// ---- .NET -------------------------------------------------------------------

ParsedFormat readDotnet(std::string_view format, bool asSource) {
  Builder out(Dialect::Dotnet);
  // When read as a source, a lone letter such as "d" is a standard format, and the whole format
  // becomes one raw token with a warning. renderPreview also reads with asSource true.
  if (asSource && format.size() == 1 && isLetter(format[0])) {
    const std::string letter(format);
    out.warn("A single letter such as " + letter + " is a .NET standard format, not a custom one. Write %" + letter +
             " for the custom specifier.");
    out.raw(letter, "Standard format string");
    return out.finish();
  }
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '\'' || c == '"') {
      std::string text;
      std::size_t at = i + 1;
      bool closed = false;
      while (at < format.size()) {
        // Either quote kind opens a section, and only the same kind closes it. Inside, a backslash
        // takes the next character as text, so "'a\'b'" gives "a'b".
        if (format[at] == c) {
          closed = true;
          ++at;
          break;
        }
        if (format[at] == '\\' && at + 1 < format.size()) ++at;
        text += format[at++];
      }
      if (!closed) out.warn("A quote is not closed. The rest of the format was read as text.");
      out.literal(std::move(text), std::string(format.substr(i, at - i)));
      i = at;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= format.size()) {
        out.literal("\\");
        break;
      }
      i = out.escapedChar(format, i);
      continue;
    }
    if (c == '%') {
      // "%" prints nothing but keeps its source, so the letter after it reads as a custom
      // specifier: "%d" gives an empty literal followed by Day.
      out.literal("", "%");
      ++i;
      continue;
    }
    // Only these letters are specifiers. Every other character is literal text.
    if (std::string_view("dfFghHKmMstyz").find(c) == std::string_view::npos) {
      i = out.literalChar(format, i);
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    const std::string token(format.substr(i, run));
    const int n = static_cast<int>(run);
    i += run;
    switch (c) {
      // One letter gives the day, two the padded day, three the short weekday name, and four or
      // more the long name.
      case 'd': out.field(n == 1 ? Day : n == 2 ? Day2 : n == 3 ? WeekdayShort : WeekdayLong, token); break;
      case 'M': out.field(n == 1 ? Month : n == 2 ? Month2 : n == 3 ? MonthShort : MonthLong, token); break;
      case 'y':
        if (n == 1) {
          out.raw(token, "Year, 2 digits without padding");
        } else {
          // "yy" gives Year2, and "yyy" or longer gives Year.
          out.field(n == 2 ? Year2 : Year, token);
        }
        break;
      case 'h': out.field(n == 1 ? Hour12 : Hour12_2, token); break;
      case 'H': out.field(n == 1 ? Hour : Hour2, token); break;
      case 'm': out.field(n == 1 ? Minute : Minute2, token); break;
      case 's': out.field(n == 1 ? Second : Second2, token); break;
      case 't':
        if (n == 1) {
          out.raw(token, "First letter of AM or PM");
        } else {
          out.field(Ampm, token);
        }
        break;
      case 'z':
        if (n == 1) {
          out.raw(token, "UTC offset, hours without padding (-7)");
        } else {
          // "zz" gives hours only, and "zzz" or longer gives the colon offset.
          out.field(n == 2 ? OffsetHour : OffsetColon, token);
        }
        break;
      case 'K': out.field(OffsetColonZ, token); break;
      case 'f':
      case 'F':
        if (n > 7) out.warn(".NET supports at most 7 fractional digits.");
        // Runs longer than 7 warn and are clamped to 7. "F" trims trailing zeros and "f" keeps
        // them.
        out.fraction(std::min(n, 7), c == 'F', token);
        break;
      case 'g': out.raw(token, "Era (A.D.)"); break;
      // Unreachable, since only the letters that pass the filter above get here.
      default: break;
    }
  }
  return out.finish();
}

}  // namespace

ParsedFormat readFormat(Dialect dialect, std::string_view format, bool asSource) {
  // asSource matters only for .NET.
  switch (dialect) {
    case Dialect::Go: return readGo(format);
    case Dialect::C:
    case Dialect::Python:
    case Dialect::Ruby: return readStrftime(dialect, format);
    case Dialect::Java:
    case Dialect::DateFns: return readPattern(dialect, format);
    case Dialect::Moment: return readMoment(format);
    case Dialect::Php: return readPhp(format);
    case Dialect::Dotnet: return readDotnet(format, asSource);
  }
  // Only for a dialect value outside the enum, and then the result has no parts.
  return {};
}

}  // namespace brambix::date_format
