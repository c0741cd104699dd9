// Payload texts for the eight content types.
#include "core/tools/qr-generator/payloads.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/uri.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::qr_generator {
namespace {

// Separates vCard and iCalendar lines, and replaces line breaks in email subjects and bodies.
constexpr char kCrLf[] = "\r\n";

// Trims through a UTF-16 round trip so that the whitespace removed is the same set JavaScript's
// trim removes.
std::string trim(std::string_view text) { return text::utf16ToUtf8(js::trimJs(text::utf8ToUtf16(text))); }

// Works byte by byte. Since the special sets passed here hold only ASCII, the bytes of multi-byte
// UTF-8 characters never match and pass through unchanged.
std::string backslashBefore(std::string_view text, std::string_view special) {
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// vCard and iCalendar values: \ ; , escaped and line breaks written as \n.
std::string escapeValue(std::string_view raw) {
  // Trimmed first so that surrounding spaces vanish and an all-space value becomes empty, which
  // callers treat as absent.
  const std::string text = trim(raw);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // A CR LF pair gives one \n, not two, so "a\r\nb" becomes "a\nb" with a literal backslash
      // and n.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '\\' || c == ';' || c == ',') out += '\\';
      out += c;
    }
  }
  return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  // CR LF goes between lines only, with none after the last.
  for (const std::string& line : lines) out += (out.empty() ? "" : kCrLf) + line;
  return out;
}

// Turns every line break, whether CR LF, a lone CR or a lone LF, into CR LF. For example,
// "one\ntwo" becomes "one\r\ntwo", which encodes as %0D%0A.
std::string crLf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping the CR of a pair lets the following LF write the single CR LF.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n')
      out += kCrLf;
    else
      out += text[i];
  }
  return out;
}

// encodeURIComponent; a lone surrogate cannot arrive as UTF-8, so it cannot fail here.
std::string uriComponent(std::string_view text) {
  return text::utf16ToUtf8(js::encodeUri(text::utf8ToUtf16(text), js::UriScope::Component).text);
}

// Keeps only digits and + * #. hasDigit is set only when a digit survives, so "*#" alone makes no
// payload. "+1 (555) 010-0" becomes "+15550100".
std::string dialable(std::string_view number, bool& hasDigit) {
  std::string out;
  hasDigit = false;
  for (char c : number)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '*' || c == '#') {
      out += c;
      hasDigit = hasDigit || std::isdigit(static_cast<unsigned char>(c));
    }
  return out;
}

// Accepts an optional sign, then digits, then an optional point followed by at least one digit. At
// least one digit is needed before or after the point. ".5" passes, while "1." and "1e1" fail even
// though strtod would read them.
bool isDecimal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t fraction = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++fraction;
    if (fraction == 0) return false;
  } else if (digits == 0) {
    return false;
  }
  return at == text.size();
}

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool hasTime = false;
};

std::optional<DateTime> readDateTime(std::string_view text) {
  DateTime t;
  char sep = 0;
  int read = 0;
  const std::string s(text);
  // %n records the bytes consumed, and requiring exactly 10 rejects short forms such as
  // "2024-5-1".
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &read) != 3 || read != 10) return std::nullopt;
  // After the date only a 'T' or a space may follow, then HH:MM with optional :SS, and nothing
  // after that.
  if (s.size() > 10) {
    sep = s[10];
    if (sep != 'T' && sep != ' ') return std::nullopt;
    int more = 0;
    const int fields = std::sscanf(s.c_str() + 11, "%2d:%2d%n", &t.hour, &t.minute, &more);
    if (fields != 2) return std::nullopt;
    // The position just past the minutes, where an optional ":SS" may start.
    std::size_t at = 11 + more;
    if (at < s.size()) {
      int secs = 0;
      if (std::sscanf(s.c_str() + at, ":%2d%n", &t.second, &secs) != 1) return std::nullopt;
      at += secs;
    }
    if (at != s.size()) return std::nullopt;
    t.hasTime = true;
  }
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
  return t;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12 to index kDays, and readDateTime ensures this before any date reaches
  // here.
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Rolls over month and year: 2024-02-28 becomes 2024-02-29, 2023-02-28 becomes 2023-03-01, and
// 2024-12-31 becomes 2025-01-01.
DateTime dayAfter(DateTime t) {
  if (++t.day > daysIn(t.year, t.month)) {
    t.day = 1;
    if (++t.month > 12) t.month = 1, ++t.year;
  }
  return t;
}

std::string dateText(const DateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
  return text;
}

// Floating local time with no zone suffix, such as 20240501T093000. A time read without seconds
// prints 00.
std::string dateTimeText(const DateTime& t) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d%02d", t.hour, t.minute, t.second);
  return dateText(t) + "T" + text;
}

// Packs a date into one comparable number, 2024-05-01 giving 20240501. timeKey appends HHMMSS, so
// 09:30 that day gives 20240501093000, and comparing keys compares instants.
long long dateKey(const DateTime& t) { return (t.year * 100LL + t.month) * 100 + t.day; }
long long timeKey(const DateTime& t) { return (dateKey(t) * 100 + t.hour) * 10000 + t.minute * 100 + t.second; }

}  // namespace

std::string wifiPayload(const WifiForm& form) {
  if (form.ssid.empty()) return {};
  constexpr std::string_view special = "\\;,:\"";
  std::string out = "WIFI:T:" + form.security + ";S:" + backslashBefore(form.ssid, special) + ";";
  if (form.security != "nopass") out += "P:" + backslashBefore(form.password, special) + ";";
  if (form.hidden) out += "H:true;";
  return out + ";";
}

std::string contactPayload(const ContactForm& form) {
  const std::string first = escapeValue(form.firstName), last = escapeValue(form.lastName);
  const std::string organization = escapeValue(form.organization);
  std::string name = first;
  if (!last.empty()) name += (name.empty() ? "" : " ") + last;
  // FN falls back from first and last name to the organization. With all three empty there is no
  // payload, so a title alone is not enough.
  if (name.empty()) name = organization;
  if (name.empty()) return {};
  // N holds the escaped family and given names, leaving the other three name components empty.
  std::vector<std::string> lines{"BEGIN:VCARD", "VERSION:3.0", "N:" + last + ";" + first + ";;;", "FN:" + name};
  // Adds a line only when the escaped value is non-empty. The suffix lets ADR place the address in
  // the street component between empty ones.
  auto optional = [&](const char* prefix, const std::string& raw, const char* suffix = "") {
    const std::string value = escapeValue(raw);
    if (!value.empty()) lines.push_back(prefix + value + suffix);
  };
  optional("ORG:", form.organization);
  optional("TITLE:", form.title);
  optional("TEL;TYPE=CELL:", form.phone);
  optional("EMAIL:", form.email);
  optional("URL:", form.website);
  optional("ADR:;;", form.address, ";;;;");
  optional("NOTE:", form.note);
  lines.push_back("END:VCARD");
  return joinLines(lines);
}

std::string emailPayload(const EmailForm& form) {
  std::string addresses;
  std::size_t start = 0;
  const std::string& to = form.to;
  // Splits "to" at commas and trims each part. Empty parts are dropped, so " , " yields no
  // addresses and no payload.
  for (std::size_t at = 0; at <= to.size(); ++at) {
    if (at < to.size() && to[at] != ',') continue;
    const std::string address = trim(std::string_view(to).substr(start, at - start));
    start = at + 1;
    if (address.empty()) continue;
    std::string encoded = uriComponent(address);
    // encodeURIComponent turns '@' into %40, and this puts the '@' back, while other characters
    // such as '+' stay encoded as %2B.
    for (std::size_t found; (found = encoded.find("%40")) != std::string::npos;) encoded.replace(found, 3, "@");
    addresses += (addresses.empty() ? "" : ",") + encoded;
  }
  if (addresses.empty()) return {};
  std::string query;
  // Subject and body are tested for emptiness untrimmed, then get CR LF breaks before being
  // percent-encoded.
  if (!form.subject.empty()) query = "subject=" + uriComponent(crLf(form.subject));
  if (!form.body.empty()) query += (query.empty() ? "" : "&") + std::string("body=") + uriComponent(crLf(form.body));
  return "mailto:" + addresses + (query.empty() ? "" : "?" + query);
}

std::string phonePayload(std::string_view number) {
  bool hasDigit = false;
  const std::string cleaned = dialable(number, hasDigit);
  return hasDigit ? "tel:" + cleaned : std::string();
}

std::string smsPayload(const SmsForm& form) {
  bool hasDigit = false;
  const std::string cleaned = dialable(form.number, hasDigit);
  // The message is appended unchanged, colons included.
  return hasDigit ? "SMSTO:" + cleaned + ":" + form.message : std::string();
}

Result<std::string> locationPayload(const LocationForm& form) {
  const std::string lat = trim(form.latitude), lon = trim(form.longitude);
  // Either coordinate empty after trimming means no payload, not an error.
  if (lat.empty() || lon.empty()) return std::string();
  // Text that is not a plain decimal becomes NaN. Since !(fabs(NaN) <= 90) is true, it gets the
  // range message.
  const double latitude = isDecimal(lat) ? std::strtod(lat.c_str(), nullptr) : NAN;
  if (!(std::fabs(latitude) <= 90)) return makeError("Enter a latitude from -90 to 90.");
  const double longitude = isDecimal(lon) ? std::strtod(lon.c_str(), nullptr) : NAN;
  if (!(std::fabs(longitude) <= 180)) return makeError("Enter a longitude from -180 to 180.");
  // Writes the shortest form, as JavaScript's String(number) does: 52.5200 becomes 52.52.
  return "geo:" + js::numberToJsString(latitude) + "," + js::numberToJsString(longitude);
}

Result<std::string> eventPayload(const EventForm& form) {
  const std::string title = escapeValue(form.title);
  // The title is checked after escaping, so after trimming, and "  " gives no payload; start is
  // checked raw.
  if (title.empty() || form.start.empty()) return std::string();
  auto start = readDateTime(form.start);
  if (!start) return makeError("Enter a valid start date.");
  std::optional<DateTime> end;
  if (!form.end.empty()) {
    end = readDateTime(form.end);
    if (!end) return makeError("Enter a valid end date.");
    // All-day events compare dates only, so a same-day end at an earlier hour passes. Timed events
    // compare full keys, and an end equal to the start is allowed.
    const bool before = form.allDay ? dateKey(*end) < dateKey(*start) : timeKey(*end) < timeKey(*start);
    if (before) return makeError("The end must be after the start.");
  }
  std::vector<std::string> lines{"BEGIN:VCALENDAR", "VERSION:2.0", "BEGIN:VEVENT", "SUMMARY:" + title};
  if (form.allDay) {
    lines.push_back("DTSTART;VALUE=DATE:" + dateText(*start));
    // The all-day end is the day after the end date, or after the start when no end is given:
    // 2024-05-01 gives 20240502.
    lines.push_back("DTEND;VALUE=DATE:" + dateText(dayAfter(end.value_or(*start))));
  } else {
    lines.push_back("DTSTART:" + dateTimeText(*start));
    // A timed event without an end gets only DTSTART.
    if (end) lines.push_back("DTEND:" + dateTimeText(*end));
  }
  if (auto location = escapeValue(form.location); !location.empty()) lines.push_back("LOCATION:" + location);
  if (auto description = escapeValue(form.description); !description.empty())
    lines.push_back("DESCRIPTION:" + description);
  lines.push_back("END:VEVENT");
  lines.push_back("END:VCALENDAR");
  return joinLines(lines);
}

// The side is about 22% of n, rounded, then lowered by one if even, so the square centres on the
// middle module. For n=21, lround(4.62)=5 and start=(21-5)/2=8; for n=25, lround(5.5)=6 becomes 5
// and start=10.
LogoArea logoArea(int n) {
  int t = static_cast<int>(std::lround(n * 0.22));
  if (t % 2 == 0) --t;
  return {(n - t) / 2, t};
}

std::string svgText(const std::vector<bool>& modules, int n, int pixelSize, std::string_view logoDataUrl) {
  // The viewBox adds a quiet zone of 4 modules on each side, so 21 becomes 29. pixelSize sets only
  // the width and height.
  const std::string box = std::to_string(n + 8), size = std::to_string(pixelSize);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                    "\" viewBox=\"0 0 " + box + " " + box + "\" shape-rendering=\"crispEdges\">";
  out += "<rect width=\"" + box + "\" height=\"" + box + "\" fill=\"#ffffff\"/><path fill=\"#000000\" d=\"";
  // One path, with each dark module as a 1×1 square moved 4 into the quiet zone. modules is read
  // as row y times n plus x, so it needs n × n entries.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (modules[static_cast<std::size_t>(y) * n + x])
        out += "M" + std::to_string(x + 4) + " " + std::to_string(y + 4) + "h1v1h-1z";
  out += "\"/>";
  if (!logoDataUrl.empty()) {
    const LogoArea area = logoArea(n);
    const std::string at = std::to_string(area.start + 4), side = std::to_string(area.size);
    std::string href;
    // Escapes & < > " so the data URL cannot end the double-quoted href attribute.
    for (char c : logoDataUrl) {
      switch (c) {
        case '&': href += "&amp;"; break;
        case '<': href += "&lt;"; break;
        case '>': href += "&gt;"; break;
        case '"': href += "&quot;"; break;
        default: href += c;
      }
    }
    // A white square clears the logo area in viewBox units: for n=21 it sits at 12,12 with side 5.
    out += "<rect x=\"" + at + "\" y=\"" + at + "\" width=\"" + side + "\" height=\"" + side + "\" fill=\"#ffffff\"/>";
    // The image is inset by half a module on each side, giving 12.5 and side 4. numberToJsString
    // writes 12.5 without trailing zeros.
    const std::string inner = js::numberToJsString(area.start + 4.5), innerSide = std::to_string(area.size - 1);
    out += "<image x=\"" + inner + "\" y=\"" + inner + "\" width=\"" + innerSide + "\" height=\"" + innerSide +
           "\" preserveAspectRatio=\"xMidYMid meet\" href=\"" + href + "\"/>";
  }
  return out + "</svg>";
}

}  // namespace brambix::qr_generator
