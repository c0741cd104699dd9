/*
 * Splits a raw email message into leaf parts that point into the input by byte offsets, each with
 * its decoded header fields and a role. walkMessage skips a byte-order mark and an mbox "From "
 * line and requires at least one common mail header. It then walks entities with an explicit
 * stack, splitting a multipart body at its delimiter lines only while the depth is below
 * kMaxDepth. parseHeaderLines unfolds header lines, and parseHeaderValue gathers parameters,
 * including numbered continuations and charset'language' encodings. decodePart turns a part's
 * bytes into content according to its transfer encoding.
 */
#include "core/tools/email-reader/mime.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "core/lib/codec/base64.h"

namespace brambix::email_reader {

namespace {

// The engine's whitespace within ASCII (tab to carriage return, space), as the
// interface trims header text; bytes above 0x7F are a charset's and stay.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// ASCII only, so bytes of a charset above 0x7F never change.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// -1 marks a non-hex character; every caller tests for >= 0 before using the value.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One line of `text` from `at`: its content without the break, and where the next starts.
struct Line {
  std::size_t begin;
  std::size_t end;   // before "\r\n" or "\n"
  std::size_t next;  // after the break (== end when the text ends without one)
};

// Searches from at for the next LF. A CR just before it is left out of the content only if it lies
// at or after at. With no LF left, the line runs to the text's end and next == end, which is how
// callers recognise the last line.
Line lineAt(std::string_view text, std::size_t at) {
  const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
  if (found == nullptr) return {at, text.size(), text.size()};
  const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
  const std::size_t end = newline > at && text[newline - 1] == '\r' ? newline - 1 : newline;
  return {at, end, newline + 1};
}

// Where an entity's head ends and its body begins: the head ends at the first
// empty line; an entity that starts with a line break has an empty head.
std::pair<std::size_t, std::size_t> splitEntity(std::string_view text, std::size_t begin, std::size_t end) {
  // Viewing only up to end keeps lineAt from reading past the entity.
  const std::string_view entity = text.substr(0, end);
  for (std::size_t at = begin; at < end;) {
    const Line line = lineAt(entity, at);
    // An empty line that has a break ends the head. For "A: 1\r\n\r\nbody" from 0, the empty line
    // is at 6, so the head is [0,6) and the body starts at 8; an entity with no blank line is all
    // head and has an empty body.
    if (line.begin == line.end && line.next != line.end) return {at, line.next};
    if (line.next == line.end) break;
    at = line.next;
  }
  return {end, end};
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" not followed by two hex digits is copied as is; "a%20b" gives "a b" and "%zz" stays
    // "%zz".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "charset'language'percent-encoded" → (charset, bytes). Without the two quotes
// the whole text is taken as percent-encoded UTF-8.
std::pair<std::string, std::string> readExtended(std::string_view text) {
  const std::size_t first = text.find('\'');
  const std::size_t second = first == std::string_view::npos ? first : text.find('\'', first + 1);
  // Fewer than two quotes means there is no charset. Otherwise the language between the quotes is
  // dropped: "utf-8'en'a%20b" gives ("utf-8", "a b").
  if (second == std::string_view::npos) return {"", percentDecode(text)};
  return {std::string(text.substr(0, first)), percentDecode(text.substr(second + 1))};
}

// Splits at ";" outside double quotes; inside quotes a backslash takes the next
// character literally.
std::vector<std::string_view> splitParameters(std::string_view text) {
  std::vector<std::string_view> pieces;
  bool quoted = false;
  std::size_t start = 0;
  // The first piece is the value before any ';', so the result always has at least one element and
  // pieces.front() in parseHeaderValue is safe.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quotes a backslash skips the next character, so an escaped quote or ';' does not end
    // the quoted text; outside quotes a backslash is ordinary.
    if (quoted && c == '\\') {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is pushed even when empty, so "a;" yields "a" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// At most nine digits, so std::stoi on the text cannot overflow an int.
bool isDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<HeaderLine> parseHeaderLines(std::string_view text) {
  std::vector<HeaderLine> headers;
  for (std::size_t at = 0; at < text.size();) {
    // A lone CR ends a header line too, as in pasted header text.
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::string_view content = text.substr(at, end - at);
    // CR LF counts as one break and any other break character as one. At the text's end, end + 1
    // passes size and ends the loop.
    at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    if (content.empty()) continue;
    // A line starting with a space or tab continues the previous header, trimmed and joined with
    // one space; such a line before any header is dropped.
    if (content.front() == ' ' || content.front() == '\t') {
      if (!headers.empty()) {
        const std::string_view more = trim(content);
        headers.back().value += ' ';
        headers.back().value += more;
      }
      continue;
    }
    const std::size_t colon = content.find(':');
    // Lines with no colon, or with the colon first, are skipped.
    if (colon == std::string_view::npos || colon == 0) continue;
    headers.push_back({std::string(trim(content.substr(0, colon))), std::string(trim(content.substr(colon + 1)))});
  }
  return headers;
}

// The first match wins, compared ASCII-case-insensitively, so later duplicates of a header are
// never returned.
const HeaderLine* findHeader(const std::vector<HeaderLine>& headers, std::string_view name) {
  for (const HeaderLine& header : headers)
    if (equalsIgnoringCase(header.name, name)) return &header;
  return nullptr;
}

// Names are compared exactly; parseHeaderValue stores them lower-cased, so callers must pass
// lower-case names.
const Parameter* HeaderValue::find(std::string_view name) const {
  for (const Parameter& parameter : parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

HeaderValue parseHeaderValue(std::string_view text) {
  const std::vector<std::string_view> pieces = splitParameters(text);
  HeaderValue result;
  // "Text/HTML; charset=UTF-8" gives the value "text/html".
  result.value = lower(trim(pieces.front()));

  // What each name collected: a plain value, a starred one, numbered pieces.
  struct Gathered {
    std::optional<std::string> plain;
    std::optional<std::pair<std::string, std::string>> extended;  // charset, bytes
    std::map<int, std::pair<bool, std::string_view>> pieces;      // number → (starred, text)
  };
  // A vector keeps names in first-seen order, which becomes the order of result.parameters.
  std::vector<std::pair<std::string, Gathered>> gathered;
  auto entry = [&](const std::string& name) -> Gathered& {
    for (auto& [known, value] : gathered)
      if (known == name) return value;
    gathered.emplace_back(name, Gathered{});
    return gathered.back().second;
  };

  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::size_t equals = pieces[i].find('=');
    if (equals == std::string_view::npos) continue;
    const std::string key = lower(trim(pieces[i].substr(0, equals)));
    const std::string_view value = unquote(trim(pieces[i].substr(equals + 1)));
    if (key.empty()) continue;
    const std::size_t star = key.find('*');
    if (star == std::string::npos) {
      Gathered& slot = entry(key);
      // The first plain value for a name wins; repeats are ignored.
      if (!slot.plain) slot.plain = std::string(value);
      continue;
    }
    const std::string base = key.substr(0, star);
    std::string_view suffix = std::string_view(key).substr(star + 1);
    if (base.empty()) continue;
    if (suffix.empty()) {  // name*=charset'language'text
      Gathered& slot = entry(base);
      if (!slot.extended) slot.extended = readExtended(value);
      continue;
    }
    // A suffix such as "0" or "1*" numbers a continuation piece, and a trailing star marks it
    // percent-encoded. A suffix that is not one to nine digits drops the piece, and emplace keeps
    // the first piece given for a repeated number.
    const bool starred = suffix.back() == '*';
    if (starred) suffix.remove_suffix(1);
    if (!isDigits(suffix)) continue;
    entry(base).pieces.emplace(std::stoi(std::string(suffix)), std::make_pair(starred, value));
  }

  for (auto& [name, slot] : gathered) {
    Parameter parameter;
    parameter.name = name;
    if (!slot.pieces.empty()) {
      // Continuations, joined as bytes in number order; starred pieces are
      // percent-encoded and the first one names the charset.
      const bool encoded = slot.pieces.begin()->second.first;
      std::string joined;
      bool first = true;
      for (const auto& [number, piece] : slot.pieces) {
        const auto [starred, text] = piece;
        // Only the lowest-numbered piece, when starred, carries charset'language'. For example,
        // title*0*=us-ascii'en'a%20 and title*1=b join to "a b" with charset "us-ascii".
        if (starred && first) {
          auto [charset, bytes] = readExtended(text);
          parameter.charset = std::move(charset);
          joined += bytes;
        } else {
          joined += starred ? percentDecode(text) : std::string(text);
        }
        first = false;
      }
      // A starred value wins over a plain one: plain pieces give way to name*=.
      if (encoded || !slot.extended) {
        parameter.extended = encoded;
        parameter.value = std::move(joined);
        result.parameters.push_back(std::move(parameter));
        continue;
      }
      // The unstarred pieces lose to name*=, so the extended value below fills the parameter
      // instead.
      parameter.charset.clear();
    }
    if (slot.extended) {
      parameter.extended = true;
      parameter.charset = slot.extended->first;
      parameter.value = slot.extended->second;
    } else {
      parameter.extended = false;
      parameter.charset.clear();
      parameter.value = slot.plain.value_or("");
    }
    result.parameters.push_back(std::move(parameter));
  }
  return result;
}

std::string decodeQuotedPrintable(std::string_view text, bool crlf) {
  std::string out;
  out.reserve(text.size());
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '=') {
      // A soft line break ("=" followed by LF or CR LF) is removed. "=XX" gives that byte, and any
      // other "=" is kept as a literal.
      if (i + 1 < size && text[i + 1] == '\n') {
        i += 1;
        continue;
      }
      if (i + 2 < size && text[i + 1] == '\r' && text[i + 2] == '\n') {
        i += 2;
        continue;
      }
      if (i + 2 < size && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
        out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
        i += 2;
        continue;
      }
    } else if (c == '\n' && crlf && (i == 0 || text[i - 1] != '\r')) {
      out += '\r';
    }
    out += c;
  }
  return out;
}

std::string decodePart(std::string_view bytes, const MimePart& part) {
  const std::string_view body = bytes.substr(part.bodyBegin, part.bodyEnd - part.bodyBegin);
  // Only parts nested in a multipart (depth above 0) get bare LFs turned into CR LF; a top-level
  // body keeps its breaks as stored.
  const bool crlf = part.depth > 0;
  if (part.encoding == "base64") {
    // The buffer is sized for the most the lenient decoder can produce, then shrunk to what it
    // wrote.
    std::string out(codec::maxLenientDecodedLength(body.size()), '\0');
    out.resize(codec::decodeBase64LenientInto(body, reinterpret_cast<std::uint8_t*>(out.data())));
    return out;
  }
  if (part.encoding == "quoted-printable") return decodeQuotedPrintable(body, crlf);
  if (!crlf) return std::string(body);
  std::string out;
  // Extra room for the CRs that bare LFs gain.
  out.reserve(body.size() + body.size() / 32);
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) out += '\r';
    out += body[i];
  }
  return out;
}

Result<MimeMessage> walkMessage(std::string_view bytes) {
  if (bytes.empty()) return makeError(std::string(kEmptyMessage));
  if (bytes.size() > kMaxFileBytes) return makeError(std::string(kTooLargeMessage));

  MimeMessage message;
  std::size_t start = 0;
  // A UTF-8 byte-order mark is skipped, then an mbox "From " separator line; message.start records
  // where the headers begin.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  if (bytes.substr(start, 5) == "From ") start = lineAt(bytes, start).next;
  message.start = start;

  {
    const auto [headEnd, bodyBegin] = splitEntity(bytes, start, bytes.size());
    (void)bodyBegin;
    message.headers = parseHeaderLines(bytes.substr(start, headEnd - start));
  }
  static constexpr std::string_view kMailHeaders[] = {"From",       "To",           "Subject",      "Date",
                                                      "Message-ID", "MIME-Version", "Content-Type", "Received"};
  // The input counts as email only if at least one of these headers appears in the top-level head.
  if (std::none_of(std::begin(kMailHeaders), std::end(kMailHeaders),
                   [&](std::string_view name) { return findHeader(message.headers, name) != nullptr; }))
    return makeError(std::string(kNotEmailMessage));

  // Entities still to walk, the next one on top; children are pushed in reverse
  // so that parts come out in document order.
  struct Entity {
    std::size_t begin;
    std::size_t end;
    int depth;
  };
  // The root is the whole message from start at depth 0, so its headers are parsed again as the
  // root entity's own.
  std::vector<Entity> stack{{start, bytes.size(), 0}};
  std::size_t counted = 0;
  while (!stack.empty()) {
    const Entity entity = stack.back();
    stack.pop_back();
    // Each popped entity, multipart or leaf, counts toward kMaxParts. Past the cap, one warning is
    // added and the walk stops, keeping the parts found so far.
    if (++counted > kMaxParts) {
      message.warnings.emplace_back(kTooManyPartsWarning);
      break;
    }
    const auto [headEnd, bodyBegin] = splitEntity(bytes, entity.begin, entity.end);
    const std::vector<HeaderLine> headers = parseHeaderLines(bytes.substr(entity.begin, headEnd - entity.begin));
    const HeaderLine* typeHeader = findHeader(headers, "Content-Type");
    const HeaderLine* dispositionHeader = findHeader(headers, "Content-Disposition");
    const HeaderLine* encodingHeader = findHeader(headers, "Content-Transfer-Encoding");
    const HeaderLine* idHeader = findHeader(headers, "Content-ID");
    // A missing Content-Type reads as text/plain.
    const HeaderValue type = parseHeaderValue(typeHeader ? typeHeader->value : "text/plain");
    const HeaderValue disposition = parseHeaderValue(dispositionHeader ? dispositionHeader->value : "");

    const Parameter* boundary = type.find("boundary");
    // A multipart with no boundary, an empty boundary, or at the depth cap falls through and is
    // recorded as a single leaf part.
    if (type.value.starts_with("multipart/") && boundary != nullptr && !boundary->value.empty() &&
        entity.depth < kMaxDepth) {
      const std::string delimiter = "--" + boundary->value;
      std::vector<Entity> children;
      std::size_t partBegin = 0;
      bool open = false;  // a delimiter was seen and the part after it is being read
      // Ending the view at entity.end keeps the search from matching a delimiter past this entity.
      const std::string_view whole = bytes.substr(0, entity.end);
      for (std::size_t at = bodyBegin; at < entity.end;) {
        // Jump from one occurrence of the delimiter to the next rather than line by
        // line: attachments are most of a large message and hold none.
        const std::size_t found = whole.find(delimiter, at);
        if (found == std::string_view::npos) break;
        // A match counts only at the start of a line or of the body; otherwise the search resumes
        // one byte later.
        if (found != bodyBegin && whole[found - 1] != '\n') {
          at = found + 1;
          continue;
        }
        const Line line = lineAt(whole, found);
        const std::string_view content = whole.substr(line.begin, line.end - line.begin);
        // A boundary that ends in CR meets the line's own break and is no delimiter.
        if (content.starts_with(delimiter)) {
          std::string_view rest = content.substr(delimiter.size());
          const bool closing = rest.starts_with("--");
          if (closing) rest.remove_prefix(2);
          // After the delimiter and an optional "--", only spaces and tabs may follow. With
          // boundary "b", "--b--  " closes the multipart, while "--bx" is part text.
          if (std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || c == '\t'; })) {
            // open is false before the first delimiter, so a preamble is never made a part.
            if (open) {
              // The break before the delimiter belongs to it.
              std::size_t partEnd = line.begin;
              if (partEnd > partBegin && whole[partEnd - 1] == '\n') --partEnd;
              if (partEnd > partBegin && whole[partEnd - 1] == '\r') --partEnd;
              children.push_back({partBegin, partEnd, entity.depth + 1});
            }
            // Text after the closing delimiter (an epilogue) is ignored.
            if (closing) {
              open = false;
              break;
            }
            open = true;
            // The next part starts after the delimiter line's own break.
            partBegin = line.next;
            // Parts past the cap would only be counted and dropped.
            if (children.size() > kMaxParts) break;
          }
        }
        // A delimiter line with no break is the last line, so nothing follows it.
        if (line.next == line.end) break;
        at = line.next;
      }
      // Without a closing delimiter, the last open part runs to the entity's end.
      if (open && children.size() <= kMaxParts) children.push_back({partBegin, entity.end, entity.depth + 1});
      for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
      continue;
    }

    MimePart part;
    part.depth = entity.depth;
    part.contentType = type.value;
    part.disposition = disposition.value;
    // The encoding is lower-cased and trimmed so that decodePart can compare it with "base64" and
    // "quoted-printable".
    part.encoding = encodingHeader ? lower(trim(encodingHeader->value)) : "";
    if (idHeader != nullptr) {
      std::string_view id = trim(idHeader->value);
      // Angle brackets around the ID are stripped; an ID without both is kept as written.
      if (id.size() >= 2 && id.front() == '<' && id.back() == '>') id = id.substr(1, id.size() - 2);
      part.contentId = std::string(id);
    }
    if (const Parameter* charset = type.find("charset")) part.charset = charset->value;
    const Parameter* name = disposition.find("filename");
    // The file name comes from Content-Disposition first, falling back to Content-Type's name when
    // that is missing or empty.
    if (name == nullptr || name->value.empty()) name = type.find("name");
    if (name != nullptr && !name->value.empty()) {
      part.fileName = *name;
      part.hasFileName = true;
    }
    part.bodyBegin = bodyBegin;
    part.bodyEnd = std::max(bodyBegin, entity.end);
    const bool textual =
        part.contentType.empty() || part.contentType == "text/plain" || part.contentType == "text/html";
    // Only a part not marked attachment and without a file name becomes a body. An empty content
    // type, as from a Content-Type with nothing before ';', counts as text.
    if (part.disposition != "attachment" && !part.hasFileName && textual) {
      part.role = part.contentType == "text/html" ? Role::Html : Role::Text;
    } else if (part.contentType == "message/rfc822") {
      part.role = Role::Message;
      // An attached message is decoded only to read its Subject. Just its head is parsed, and its
      // own parts are not walked.
      const std::string inner = decodePart(bytes, part);
      const auto [innerHeadEnd, innerBody] = splitEntity(inner, 0, inner.size());
      (void)innerBody;
      const std::vector<HeaderLine> innerHeaders = parseHeaderLines(std::string_view(inner).substr(0, innerHeadEnd));
      if (const HeaderLine* subject = findHeader(innerHeaders, "Subject")) part.embeddedSubject = subject->value;
    } else {
      part.role = Role::Attachment;
    }
    message.parts.push_back(std::move(part));
  }
  return message;
}

const char* roleName(Role role) {
  switch (role) {
    case Role::Text: return "text";
    case Role::Html: return "html";
    case Role::Message: return "message";
    case Role::Attachment: return "attachment";
  }
  // Reached only for a value outside the listed enumerators.
  return "attachment";
}

}  // namespace brambix::email_reader
