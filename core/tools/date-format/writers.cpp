/*
 * Turns a parsed sequence of format parts into one target dialect's format string, plus warnings
 * about anything the target cannot express exactly. writeFormat walks the parts in order. Literals
 * go through escapeLiteral, raw tokens are copied or dropped, and fractions go through
 * fractionToken. Fields are looked up in kTokens through column and fieldToken, with fieldWarning
 * supplying the per-dialect note. Each output piece records whether it is a token. After joining,
 * every token is re-read alone and compared with a re-read of the whole text, which catches
 * literals that merge into tokens. C, Python and Ruby share one strftime column and one warning
 * function.
 */
#include "core/tools/date-format/writers.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/tools/date-format/readers.h"

namespace brambix::date_format {
namespace {

using enum FieldId;

// Columns: Go, strftime, Java, date-fns, Moment, PHP, .NET; "" writes nothing.
constexpr std::array<std::array<std::string_view, 7>, kFieldCount> kTokens = {{
    {"2006", "%Y", "yyyy", "yyyy", "YYYY", "Y", "yyyy"},
    {"06", "%y", "yy", "yy", "YY", "y", "yy"},
    {"", "%G", "YYYY", "RRRR", "GGGG", "o", ""},
    {"", "%V", "ww", "II", "WW", "W", ""},
    {"", "", "Q", "Q", "Q", "", ""},
    {"1", "%-m", "M", "M", "M", "n", "M"},
    {"01", "%m", "MM", "MM", "MM", "m", "MM"},
    {"Jan", "%b", "MMM", "MMM", "MMM", "M", "MMM"},
    {"January", "%B", "MMMM", "MMMM", "MMMM", "F", "MMMM"},
    {"2", "%-d", "d", "d", "D", "j", "d"},
    {"02", "%d", "dd", "dd", "DD", "d", "dd"},
    {"_2", "%e", "ppd", "d", "D", "j", "d"},
    {"", "", "", "", "", "S", ""},
    {"002", "%-j", "D", "D", "DDD", "z", ""},
    {"002", "%j", "DDD", "DDD", "DDDD", "z", ""},
    {"__2", "%_j", "pppD", "DDD", "DDDD", "z", ""},
    {"002", "%j", "D", "DDD", "DDD", "z", ""},
    {"Mon", "%a", "EEE", "EEE", "ddd", "D", "ddd"},
    {"Monday", "%A", "EEEE", "EEEE", "dddd", "l", "dddd"},
    {"", "%u", "e", "i", "E", "N", ""},
    {"", "%w", "e", "i", "d", "w", ""},
    {"15", "%-H", "H", "H", "H", "G", "H"},
    {"15", "%H", "HH", "HH", "HH", "H", "HH"},
    {"15", "%k", "ppH", "H", "H", "G", "H"},
    {"3", "%-I", "h", "h", "h", "g", "h"},
    {"03", "%I", "hh", "hh", "hh", "h", "hh"},
    {"3", "%l", "pph", "h", "h", "g", "h"},
    {"4", "%-M", "m", "m", "m", "i", "m"},
    {"04", "%M", "mm", "mm", "mm", "i", "mm"},
    {"5", "%-S", "s", "s", "s", "s", "s"},
    {"05", "%S", "ss", "ss", "ss", "s", "ss"},
    {"PM", "%p", "a", "a", "A", "A", "tt"},
    {"pm", "%P", "a", "aaa", "a", "a", "tt"},
    {"-0700", "%z", "xx", "xx", "ZZ", "O", "zzz"},
    {"-07:00", "%:z", "xxx", "xxx", "Z", "P", "zzz"},
    {"-07", "%z", "x", "x", "Z", "O", "zz"},
    {"Z0700", "%z", "XX", "XX", "ZZ", "O", "K"},
    {"Z07:00", "%:z", "XXX", "XXX", "Z", "p", "K"},
    {"Z07", "%z", "X", "X", "Z", "O", "zz"},
    {"MST", "%Z", "z", "zzz", "z", "T", ""},
    {"", "%Z", "VV", "", "", "e", ""},
    {"", "%s", "", "t", "X", "U", ""},
    {"", "%s", "", "T", "x", "Uv", ""},
}};

// Maps a dialect to its kTokens column; C, Python and Ruby share column 1. kTokens rows are
// indexed by static_cast<int>(FieldId), so they must stay in FieldId's declaration order. The
// trailing return runs only for a value outside the listed enumerators.
int column(Dialect target) {
  switch (target) {
    case Dialect::Go: return 0;
    case Dialect::C:
    case Dialect::Python:
    case Dialect::Ruby: return 1;
    case Dialect::Java: return 2;
    case Dialect::DateFns: return 3;
    case Dialect::Moment: return 4;
    case Dialect::Php: return 5;
    case Dialect::Dotnet: return 6;
  }
  return 0;
}

// A table lookup with two overrides the shared strftime column cannot hold. C gets %z for both
// colon offsets where Python and Ruby keep %:z, and Ruby writes %Q for the millisecond field where
// the others keep %s. An empty result means the target has no token for the field.
std::string fieldToken(FieldId field, Dialect target) {
  if (target == Dialect::C && (field == OffsetColon || field == OffsetColonZ)) return "%z";
  if (target == Dialect::Ruby && field == UnixMs) return "%Q";
  return std::string(kTokens[static_cast<int>(field)][column(target)]);
}

// Fields for which strftimeWarning gives only the platform note. C and Python warn with the
// written token, Ruby gets nothing, and the field-specific switch is skipped.
bool strftimeExtension(FieldId field) {
  switch (field) {
    case Month:
    case Day:
    case DayOfYear:
    case DayOfYearSpace:
    case Hour:
    case HourSpace:
    case Hour12:
    case Hour12Space:
    case Minute:
    case Second:
    case Unix: return true;
    default: return false;
  }
}

// Go-target notes. Fields Go lacks point to the Go expression to use instead, and substituted
// fields name the layout value used. Fields not in the switch produce no warning.
std::string goWarning(FieldId field) {
  const auto missing = [](std::string_view what, std::string_view code) {
    return "Go has no " + std::string(what) + " layout value. Use " + std::string(code) + " in code.";
  };
  switch (field) {
    case IsoWeekYear: return missing("ISO week-numbering year", "t.ISOWeek()");
    case IsoWeek: return missing("ISO week", "t.ISOWeek()");
    case Quarter: return missing("quarter", "(t.Month()+2)/3");
    case DaySuffix: return missing("ordinal suffix", "a helper function");
    case WeekdayIso:
    case Weekday0: return missing("weekday number", "int(t.Weekday())");
    case ZoneId: return missing("time zone ID", "t.Location().String()");
    case Unix: return missing("Unix time", "t.Unix()");
    case UnixMs: return missing("Unix time", "t.UnixMilli()");
    case DayOfYear: return "Go has no unpadded day of year. Used 002 (3 digits, Go 1.20 or later).";
    case DayOfYear3: return "002 needs Go 1.20 or later. Older versions: use t.YearDay().";
    case DayOfYearSpace: return "__2 needs Go 1.20 or later. Older versions: use t.YearDay().";
    case DayOfYear0: return "Go counts the day of year from 1, not 0. 002 needs Go 1.20 or later.";
    case Hour: return "Go has no unpadded 24-hour hour. Used 15 (2 digits).";
    case HourSpace: return "Go has no space-padded hour. Used 15 (2 digits).";
    case Hour12Space: return "Go has no space-padded hour. Used 3 (no padding).";
    default: return {};
  }
}

// Warnings for the three strftime targets. An extension field returns early with a platform note,
// or with nothing for Ruby; for example, Day to C gives "%-d is a GNU and BSD extension...". The
// token is computed first because the extension notes and the OffsetColonZ note quote it.
std::string strftimeWarning(FieldId field, Dialect target) {
  const std::string token = fieldToken(field, target);
  const bool c = target == Dialect::C;
  const bool python = target == Dialect::Python;
  if (strftimeExtension(field)) {
    if (c) return token + " is a GNU and BSD extension. Windows does not support it.";
    if (python) return "Python passes " + token + " to the C library. It works on Linux and macOS, not on Windows.";
    return {};
  }
  // Only C and Python get a colon note. Ruby writes %:z without comment.
  const auto colonWarning = [&]() -> std::string {
    if (c) return "C strftime has no colon offset. Used %z (-0700). GNU date supports %:z.";
    if (python) return "%:z needs Python 3.12 or later. Older versions only have %z (-0700).";
    return {};
  };
  switch (field) {
    case Quarter: return "strftime has no quarter directive. It was left out.";
    case DaySuffix: return "strftime has no ordinal suffix directive. It was left out.";
    case DayOfYear0: return "strftime counts the day of year from 1, not 0.";
    // Ruby's %P gets no note here; the same C-or-Python test guards UnixMs below, where Ruby
    // writes %Q.
    case AmpmLower: return c || python ? "%P is a glibc extension. macOS and Windows do not support it." : "";
    case OffsetColon: return colonWarning();
    case OffsetHour: return "strftime has no hours-only offset. Used %z (-0700).";
    case OffsetZ:
    case OffsetHourZ: return "strftime prints +0000 for UTC, never Z. Used %z.";
    // Joins the colon note with the UTC note. Go Z07:00 gives both sentences for C but only the
    // second for Ruby, ending with the token actually used (%z or %:z).
    case OffsetColonZ: {
      const std::string before = colonWarning();
      return (before.empty() ? "" : before + " ") + "strftime prints +0000 for UTC, never Z. Used " + token + ".";
    }
    case ZoneId: return "strftime has no time zone ID directive. Used %Z (abbreviation).";
    case UnixMs: return c || python ? "strftime has no millisecond timestamp. Used %s (seconds)." : "";
    default: return {};
  }
}

// Java-target notes, one per field Java writes differently or not at all. An empty string for any
// other field tells writeFormat to add nothing.
std::string javaWarning(FieldId field) {
  switch (field) {
    case IsoWeekYear:
    case IsoWeek:
      return "Java YYYY and ww follow the locale's week rules. They match ISO weeks in locales such as Locale.UK. For "
             "exact ISO weeks, use IsoFields.";
    case DaySpace:
    case DayOfYearSpace:
    case HourSpace:
    case Hour12Space: return "The p pad modifier is Java only. Swift and ICU do not support it.";
    case DaySuffix: return "Java patterns have no ordinal suffix. It was left out.";
    case DayOfYear0: return "Java counts the day of year from 1, not 0.";
    case WeekdayIso: return "e depends on the locale. Monday is 1 only where weeks start on Monday.";
    case Weekday0: return "Java has no Sunday-is-0 weekday number. e is 1 to 7 and depends on the locale.";
    case AmpmLower: return "Java prints AM and PM in uppercase. Lowercase the result in code.";
    case Unix: return "Java patterns have no Unix time letter. Use toEpochSecond() in code.";
    case UnixMs: return "Java patterns have no Unix time letter. Use toInstant().toEpochMilli() in code.";
    default: return {};
  }
}

// date-fns notes. Most name the token substituted for a missing padding or counting style; ZoneId
// points to the Intl API because the column has no token.
std::string dateFnsWarning(FieldId field) {
  switch (field) {
    case DaySpace: return "date-fns has no space-padded day. Used d.";
    case DaySuffix: return "date-fns has an ordinal suffix only as part of do. It was left out.";
    case DayOfYear: return "date-fns throws on D unless you pass useAdditionalDayOfYearTokens: true.";
    case DayOfYearSpace: return "date-fns has no space-padded day of year. Used DDD (3 digits).";
    case DayOfYear0: return "date-fns counts the day of year from 1, not 0.";
    case Weekday0: return "date-fns has no Sunday-is-0 weekday number. Used i (Monday is 1, Sunday is 7).";
    case HourSpace: return "date-fns has no space-padded hour. Used H.";
    case Hour12Space: return "date-fns has no space-padded hour. Used h.";
    case ZoneAbbr:
      return "date-fns prints GMT-7 for zzz. For names such as MST, use formatInTimeZone from date-fns-tz.";
    case ZoneId: return "date-fns has no time zone ID token. Use Intl.DateTimeFormat().resolvedOptions().timeZone.";
    default: return {};
  }
}

// Moment notes. The three UTC-Z offset fields share the remark that Moment and Day.js never print
// Z, and OffsetHourZ also carries the hours-only note.
std::string momentWarning(FieldId field) {
  switch (field) {
    case DaySpace: return "Moment.js has no space-padded day. Used D.";
    case DaySuffix: return "Moment.js has an ordinal suffix only as part of Do. It was left out.";
    case DayOfYearSpace: return "Moment.js has no space-padded day of year. Used DDDD (3 digits).";
    case DayOfYear0: return "Moment.js counts the day of year from 1, not 0.";
    case HourSpace: return "Moment.js has no space-padded hour. Used H.";
    case Hour12Space: return "Moment.js has no space-padded hour. Used h.";
    case OffsetHour: return "Moment.js has no hours-only offset. Used Z (-07:00).";
    case OffsetZ:
    case OffsetColonZ: return "Moment.js and Day.js print +00:00 for UTC, never Z.";
    case OffsetHourZ:
      return "Moment.js has no hours-only offset. Used Z (-07:00). Moment.js and Day.js print +00:00 for UTC, never Z.";
    case ZoneAbbr: return "z needs moment-timezone. Day.js needs the timezone and advancedFormat plugins.";
    case ZoneId: return "Moment.js has no time zone ID token. Use moment.tz.guess() in code.";
    default: return {};
  }
}

// PHP notes. DayOfYear3 and DayOfYearSpace add the padding remark to the shared zero-based note,
// so C %j to PHP z carries both sentences.
std::string phpWarning(FieldId field) {
  constexpr std::string_view fromZero = "PHP z counts the day of year from 0 (January 1 is 0). Add 1 in code.";
  switch (field) {
    case Quarter: return "PHP date() has no quarter character. Use ceil(date('n') / 3) in code.";
    case DaySpace: return "PHP has no space-padded day. Used j.";
    case DayOfYear: return std::string(fromZero);
    case DayOfYear3:
    case DayOfYearSpace: return std::string(fromZero) + " z has no padding.";
    case HourSpace: return "PHP has no space-padded hour. Used G.";
    case Hour12Space: return "PHP has no space-padded hour. Used g.";
    case Minute: return "PHP has no unpadded minute. Used i (2 digits).";
    case Second: return "PHP has no unpadded second. Used s (2 digits).";
    case OffsetHour:
    case OffsetHourZ: return "PHP has no hours-only offset. Used O (-0700).";
    case OffsetZ: return "PHP prints +0000 for UTC with O. Only p prints Z, and it has a colon.";
    case OffsetColonZ: return "p needs PHP 8.0 or later. Older versions: use P (prints +00:00).";
    case UnixMs:
      return "PHP has no millisecond timestamp. Uv prints the seconds and then the milliseconds. date() prints 000 for "
             "v, so use DateTime::format().";
    default: return {};
  }
}

// .NET notes. The missing lambda builds the "has no ... specifier" sentences naming the code to
// use instead; the remaining cases name the specifier used as a substitute.
std::string dotnetWarning(FieldId field) {
  const auto missing = [](std::string_view what, std::string_view code) {
    return ".NET has no " + std::string(what) + " specifier. Use " + std::string(code) + " in code.";
  };
  switch (field) {
    case IsoWeekYear: return missing("ISO week-numbering year", "ISOWeek.GetYear()");
    case IsoWeek: return missing("ISO week", "ISOWeek.GetWeekOfYear()");
    case Quarter: return missing("quarter", "(date.Month + 2) / 3");
    case DaySuffix: return missing("ordinal suffix", "a helper method");
    case DayOfYear:
    case DayOfYearSpace: return missing("day of year", "date.DayOfYear");
    case DayOfYear3: return missing("day of year", "date.DayOfYear.ToString(\"D3\")");
    case DayOfYear0: return missing("day of year", "date.DayOfYear - 1");
    case WeekdayIso:
    case Weekday0: return missing("weekday number", "(int)date.DayOfWeek");
    case ZoneAbbr: return missing("time zone abbreviation", "TimeZoneInfo");
    case ZoneId: return missing("time zone ID", "TimeZoneInfo.Local.Id");
    case Unix: return missing("Unix time", "DateTimeOffset.ToUnixTimeSeconds()");
    case UnixMs: return missing("Unix time", "DateTimeOffset.ToUnixTimeMilliseconds()");
    case DaySpace: return ".NET has no space-padded day. Used d.";
    case HourSpace: return ".NET has no space-padded hour. Used H.";
    case Hour12Space: return ".NET has no space-padded hour. Used h.";
    case AmpmLower: return ".NET prints AM and PM in uppercase. Lowercase the result in code.";
    case Offset: return ".NET has no offset without a colon. Used zzz (-07:00).";
    case OffsetZ: return "K prints Z only for DateTimeKind.Utc values, and its offset has a colon.";
    case OffsetColonZ: return "K prints Z only for DateTimeKind.Utc values. For DateTimeOffset it prints the offset.";
    case OffsetHourZ: return ".NET zz never prints Z. Used zz (-07).";
    default: return {};
  }
}

// Dispatches to the per-dialect warning function; an empty result means no warning.
std::string fieldWarning(FieldId field, Dialect target) {
  switch (target) {
    case Dialect::Go: return goWarning(field);
    case Dialect::C:
    case Dialect::Python:
    case Dialect::Ruby: return strftimeWarning(field, target);
    case Dialect::Java: return javaWarning(field);
    case Dialect::DateFns: return dateFnsWarning(field);
    case Dialect::Moment: return momentWarning(field);
    case Dialect::Php: return phpWarning(field);
    case Dialect::Dotnet: return dotnetWarning(field);
  }
  return {};
}

bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Quotes runs of the characters `special` says need it, as Java and date-fns do.
std::string quoteRuns(std::string_view text, bool (*special)(char)) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!special(text[i])) {
      out += text[i++];
      continue;
    }
    // A run of special characters is quoted as a unit. An all-quote run becomes doubled quotes
    // without wrapping, so Go "15 ' 04" to date-fns gives HH '' mm. A mixed run is wrapped and its
    // inner quotes doubled, so o'clock to Java gives 'o''clock'.
    std::size_t end = i;
    while (end < text.size() && special(text[end])) ++end;
    const auto run = text.substr(i, end - i);
    if (run.find_first_not_of('\'') == std::string_view::npos) {
      for (std::size_t k = 0; k < run.size(); ++k) out += "''";
    } else {
      out += '\'';
      for (char c : run) out += c == '\'' ? std::string("''") : std::string(1, c);
      out += '\'';
    }
    i = end;
  }
  return out;
}

// Escapes literal text for the target. Go returns it unchanged, since layouts have no escape
// syntax, and writeFormat's final check warns when that misreads. strftime doubles %. Java and
// date-fns quote runs of letters and reserved characters. Moment brackets each letter run. PHP
// backslashes every letter and backslash, so "at" becomes \a\t. .NET quotes letter runs and
// backslash-escapes quotes, backslash and %.
std::string escapeLiteral(std::string_view text, Dialect target, Warnings& warnings) {
  std::string out;
  switch (target) {
    case Dialect::Go: return std::string(text);
    case Dialect::C:
    case Dialect::Python:
    case Dialect::Ruby:
      for (char c : text) out += c == '%' ? std::string("%%") : std::string(1, c);
      return out;
    case Dialect::Java:
      return quoteRuns(text, [](char c) {
        return asciiLetter(c) || c == '\'' || c == '[' || c == ']' || c == '{' || c == '}' || c == '#';
      });
    case Dialect::DateFns: return quoteRuns(text, [](char c) { return asciiLetter(c) || c == '\''; });
    case Dialect::Moment:
      if (text.find_first_of("[]") != std::string_view::npos) {
        warnings.add("Moment.js and Day.js cannot print [ or ] reliably. Check the result.");
      }
      for (std::size_t i = 0; i < text.size();) {
        if (!asciiLetter(text[i])) {
          out += text[i++];
          continue;
        }
        std::size_t end = i;
        while (end < text.size() && asciiLetter(text[end])) ++end;
        out += "[" + std::string(text.substr(i, end - i)) + "]";
        i = end;
      }
      return out;
    case Dialect::Php:
      for (char c : text) {
        if (asciiLetter(c) || c == '\\') out += '\\';
        out += c;
      }
      return out;
    case Dialect::Dotnet:
      if (text.find('/') != std::string_view::npos) {
        warnings.add(
            ".NET replaces / with the culture's date separator. Pass CultureInfo.InvariantCulture for fixed output.");
      }
      for (std::size_t i = 0; i < text.size();) {
        if (asciiLetter(text[i])) {
          std::size_t end = i;
          while (end < text.size() && asciiLetter(text[end])) ++end;
          out += "'" + std::string(text.substr(i, end - i)) + "'";
          i = end;
          continue;
        }
        if (std::string_view("'\"\\%").find(text[i]) != std::string_view::npos) out += '\\';
        out += text[i++];
      }
      return out;
  }
  return out;
}

// A chunk of output text. token marks pieces written for a field, raw token or fraction;
// writeFormat re-reads those alone for its check, and dayJsNotes inspects them.
struct Piece {
  std::string text;
  bool token;
};

// Builds the fraction token for part.digits digits. Go and .NET express trimming directly: 9s
// instead of 0s, or F instead of f, with .NET capped at 7 digits. C writes nothing. The other
// targets fall through to the trim note, so Go .999 to Python gives %f with the 6-digit note, then
// the no-trimming note.
std::string fractionToken(const Part& part, Dialect target, Warnings& warnings) {
  const int n = part.digits;
  std::string token;
  std::string name;
  switch (target) {
    case Dialect::Go: return std::string(static_cast<std::size_t>(n), part.trim ? '9' : '0');
    case Dialect::C:
      warnings.add("C strftime has no fractional seconds. They were left out. GNU date supports %N.");
      return {};
    case Dialect::Python:
      token = "%f";
      name = "Python";
      if (n != 6) warnings.add("Python %f always prints 6 digits (microseconds), not " + std::to_string(n) + ".");
      break;
    case Dialect::Ruby:
      // Ruby uses %L for 3 digits and %N for 9; any other count becomes a width, so 6 gives %6N.
      token = n == 3 ? "%L" : n == 9 ? "%N" : "%" + std::to_string(n) + "N";
      name = "Ruby";
      break;
    case Dialect::Java:
    case Dialect::DateFns:
    case Dialect::Moment:
      token = std::string(static_cast<std::size_t>(n), 'S');
      name = std::string(dialectLabel(target));
      break;
    case Dialect::Php:
      // PHP uses v for up to 3 digits and u for more, so Java SSSS (4 digits) gives u with both
      // warnings.
      token = n <= 3 ? "v" : "u";
      name = "PHP";
      if (n != 3 && n != 6) {
        warnings.add("PHP prints 3 (v) or 6 (u) fractional digits, not " + std::to_string(n) + ". Used " + token + ".");
      }
      warnings.add("date() always prints zeros for " + token + ". Use DateTime::format() instead.");
      break;
    case Dialect::Dotnet:
      if (n > 7) warnings.add(".NET supports at most 7 fractional digits.");
      return std::string(static_cast<std::size_t>(std::min(n, 7)), part.trim ? 'F' : 'f');
  }
  if (part.trim) {
    warnings.add(name + " has no fraction that drops trailing zeros. Used " + token + " (fixed digits).");
  }
  return token;
}

// Sequences of non-literal parts compare by field id, fraction digits and trim, raw text.
std::string signature(const std::vector<Part>& parts) {
  // Literals contribute nothing, so only tokens are compared. Go "Monday 15" reads back as two
  // fields where the pieces gave one, and the strings differ.
  std::string out;
  for (const auto& part : parts) {
    switch (part.kind) {
      case PartKind::Literal: break;
      case PartKind::Field: out += "f" + std::string(fieldIdName(part.field)) + "|"; break;
      case PartKind::Fraction: out += "s" + std::to_string(part.digits) + (part.trim ? "t|" : "|"); break;
      case PartKind::Raw: out += "r" + part.text + "|"; break;
    }
  }
  return out;
}

// Lists the written Moment tokens that Day.js handles differently. Tokens in advanced need the
// AdvancedFormat plugin, tokens in neither set are reported as unsupported, and core tokens are
// skipped. Each token is reported once, in first-seen order; for example, z in Go "Jan 2 3:04PM
// MST" to Moment.
void dayJsNotes(const std::vector<Piece>& pieces, Warnings& warnings) {
  static const std::set<std::string_view> advanced = {"Q",  "Do", "k",  "kk",   "X",    "x", "w",
                                                      "ww", "W",  "WW", "gggg", "GGGG", "z", "zzz"};
  static const std::set<std::string_view> core = {"YY", "YYYY", "M",    "MM", "MMM", "MMMM", "D",  "DD", "d",
                                                  "dd", "ddd",  "dddd", "H",  "HH",  "h",    "hh", "m",  "mm",
                                                  "s",  "ss",   "SSS",  "Z",  "ZZ",  "A",    "a"};
  std::vector<std::string> plugin, missing;
  for (const auto& piece : pieces) {
    if (!piece.token) continue;
    auto& list = advanced.contains(piece.text) ? plugin : core.contains(piece.text) ? missing : missing;
    if (core.contains(piece.text)) continue;
    if (std::find(list.begin(), list.end(), piece.text) == list.end()) list.push_back(piece.text);
  }
  const auto joined = [](const std::vector<std::string>& tokens) {
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) out += (i ? ", " : "") + tokens[i];
    return out;
  };
  if (!plugin.empty()) warnings.add("Day.js needs the AdvancedFormat plugin for " + joined(plugin) + ".");
  if (!missing.empty()) warnings.add("Day.js does not support " + joined(missing) + ". Moment.js does.");
}

}  // namespace

// Joins the pieces in order and collects warnings in the order they arise, so field notes come
// before the Day.js notes and the check warning comes last.
WrittenFormat writeFormat(const std::vector<Part>& parts, Dialect target) {
  Warnings warnings;
  std::vector<Piece> pieces;
  // The piece of a day field written by the part just before, for the ordinal pairing.
  std::optional<std::size_t> dayPiece;
  for (const auto& part : parts) {
    // Set only when this part writes a day field. It is copied into dayPiece at the end of every
    // iteration, so any part in between, even an empty literal, breaks the ordinal pairing.
    std::optional<std::size_t> writtenDay;
    switch (part.kind) {
      case PartKind::Literal:
        if (!part.text.empty()) pieces.push_back({escapeLiteral(part.text, target, warnings), false});
        break;
      case PartKind::Raw:
        // A raw token is dialect-specific text. It passes through only to its own dialect or
        // between strftime dialects; otherwise it is dropped with a note, as with Java QQQ to
        // Moment.
        if (part.dialect == target || (isStrftime(part.dialect) && isStrftime(target))) {
          pieces.push_back({part.text, true});
        } else {
          warnings.add(std::string(dialectLabel(target)) + " has no equivalent for " + part.text + " (" + part.label +
                       "). It was left out.");
        }
        break;
      case PartKind::Fraction: {
        const std::string token = fractionToken(part, target, warnings);
        // Go needs the separator inside the token. With none, a dot is inserted, so Java "ss SSS"
        // becomes "05 .000".
        if (target == Dialect::Go) {
          if (part.sep.empty()) warnings.add("Go prints fractional seconds only after a dot or comma. Added a dot.");
          pieces.push_back({(part.sep.empty() ? "." : part.sep) + token, true});
        } else if (!token.empty()) {
          // Where C leaves the fraction out, its separator goes too: a dot before nothing prints a stray dot.
          if (!part.sep.empty()) pieces.push_back({escapeLiteral(part.sep, target, warnings), false});
          pieces.push_back({token, true});
        }
        break;
      }
      case PartKind::Field: {
        const bool ordinalTarget = target == Dialect::Moment || target == Dialect::DateFns;
        // A suffix right after a written day merges into an ordinal token instead of adding a
        // piece. PHP dS gives DD and then Do, with a note because DD was padded. Without a day
        // just before it, the suffix takes the normal field path and gets its warning.
        if (part.field == DaySuffix && ordinalTarget && dayPiece) {
          const std::string plain = target == Dialect::Moment ? "D" : "d";
          const std::string ordinal = target == Dialect::Moment ? "Do" : "do";
          if (pieces[*dayPiece].text != plain) warnings.add(ordinal + " does not pad the day with a zero.");
          pieces[*dayPiece].text = ordinal;
          break;
        }
        const std::string warning = fieldWarning(part.field, target);
        if (!warning.empty()) warnings.add(warning);
        const std::string token = fieldToken(part.field, target);
        if (!token.empty()) {
          pieces.push_back({token, true});
          if (part.field == Day || part.field == Day2 || part.field == DaySpace) writtenDay = pieces.size() - 1;
        }
        break;
      }
    }
    dayPiece = writtenDay;
  }

  WrittenFormat written;
  for (const auto& piece : pieces) written.text += piece.text;
  // .NET reads a one-character format string as a standard format, so a lone one-letter token gets
  // a % prefix, as in Go 2 to %d.
  if (target == Dialect::Dotnet && pieces.size() == 1 && pieces[0].token && pieces[0].text.size() == 1) {
    written.text = "%" + written.text;
  }
  // Runs on the final pieces, so an ordinal already merged into Do is seen as Do.
  if (target == Dialect::Moment) dayJsNotes(pieces, warnings);

  // Check: each token read on its own against the whole text read once.
  std::vector<Part> expected;
  // Each token re-read alone must give the same non-literal parts as the whole text re-read. A
  // literal that merges into a token, or a token that swallows its neighbour, changes the
  // signature. For Go, such literal text has no escape, so the warning explains that instead.
  for (const auto& piece : pieces) {
    if (!piece.token) continue;
    auto alone = readFormat(target, piece.text, false).parts;
    expected.insert(expected.end(), alone.begin(), alone.end());
  }
  if (signature(expected) != signature(readFormat(target, written.text, false).parts)) {
    warnings.add(target == Dialect::Go
                     ? "Go layouts have no escape syntax. Literal text that looks like a layout value (such as 1, 2, "
                       "Jan, or Mon) is read as a value. Check the result."
                     : "Some text sits next to a token and is read as part of it. Check the result.");
  }
  written.warnings = warnings.list();
  return written;
}

}  // namespace brambix::date_format
