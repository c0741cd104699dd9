/*
 * Parses and runs path queries of the form paths.cpp writes: an optional leading $, dotted names,
 * bracketed quoted keys, bracketed indices and * wildcards. trimQuery strips JavaScript whitespace
 * from both ends, decoding UTF-8 so multi-byte spaces count; parseQuery turns the text into
 * segments or an invalid-query error; runQuery applies the segments in turn to a set of nodes. Any
 * wildcard makes the result a list of every match, possibly empty; otherwise at most one node is
 * reported.
 */
#include "core/lib/json/query.h"

#include "core/lib/js/whitespace.h"

namespace brambix::json {

namespace {

// The BMP character whose UTF-8 starts at `p` (0xFFFFFFFF for anything longer or broken).
char32_t bmpAt(const unsigned char* p, std::size_t left, std::size_t& length) {
  // For a broken or four-byte lead the length stays 1, so the caller moves on one byte.
  length = 1;
  if (p[0] < 0x80) return p[0];
  if (p[0] >= 0xC0 && p[0] < 0xE0 && left >= 2) {
    length = 2;
    return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  }
  if (p[0] >= 0xE0 && p[0] < 0xF0 && left >= 3) {
    length = 3;
    return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
  }
  return 0xFFFFFFFF;
}

bool isWhitespaceAt(std::string_view text, std::size_t at, std::size_t& length) {
  const char32_t c = bmpAt(reinterpret_cast<const unsigned char*>(text.data()) + at, text.size() - at, length);
  // Anything outside the BMP never counts as whitespace.
  return c <= 0xFFFF && js::isJsWhitespace(static_cast<char16_t>(c));
}

// The start of the character that ends just before `end`.
std::size_t characterBefore(std::string_view text, std::size_t end) {
  std::size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && end - at < 4) --at;
  return at;
}

Error invalid() { return makeError(std::string(kInvalidQuery)); }

}  // namespace

std::string_view trimQuery(std::string_view query) {
  std::size_t start = 0, length = 0;
  while (start < query.size() && isWhitespaceAt(query, start, length)) start += length;
  std::size_t end = query.size();
  while (end > start) {
    const std::size_t at = characterBefore(query, end);
    // A character whose decoded length does not reach `end` (a broken sequence) stops the trim.
    if (!isWhitespaceAt(query, at, length) || at + length != end) break;
    end = at;
  }
  return query.substr(start, end - start);
}

Result<std::vector<QuerySegment>> parseQuery(std::string_view query) {
  const std::string_view q = trimQuery(query);
  std::vector<QuerySegment> segments;
  std::size_t at = 0;
  // A leading $ is skipped, so "$.a" and ".a" parse alike; "$a" works too because a bare name is
  // allowed as the first segment.
  if (!q.empty() && q[0] == '$') ++at;
  auto nameSegment = [](std::string_view name) {
    if (name == "*") return QuerySegment{QuerySegment::Type::Wildcard, {}, 0};
    return QuerySegment{QuerySegment::Type::Key, std::string(name), 0};
  };
  auto nameEnd = [&](std::size_t from) {
    const std::size_t end = q.find_first_of(".[", from);
    return end == std::string_view::npos ? q.size() : end;
  };
  bool first = true;
  while (at < q.size()) {
    const char c = q[at];
    if (c == '.') {
      const std::size_t end = nameEnd(at + 1);
      // An empty name, as in "a..b" or a trailing dot, is invalid.
      if (end == at + 1) return invalid();
      segments.push_back(nameSegment(q.substr(at + 1, end - at - 1)));
      at = end;
    } else if (c == '[') {
      ++at;
      if (at < q.size() && (q[at] == '\'' || q[at] == '"')) {
        const char quote = q[at++];
        std::string key;
        bool closed = false;
        while (at < q.size()) {
          // A backslash takes the next byte literally; a backslash as the last byte is kept, but
          // the key then never closes and is invalid.
          if (q[at] == '\\' && at + 1 < q.size()) {
            key.push_back(q[++at]);  // a character's further bytes follow as they are
            ++at;
          } else if (q[at] == quote) {
            closed = true;
            ++at;
            break;
          } else {
            key.push_back(q[at++]);
          }
        }
        // The closing quote must be followed directly by "]".
        if (!closed || at >= q.size() || q[at] != ']') return invalid();
        ++at;
        segments.push_back({QuerySegment::Type::Key, std::move(key), 0});
      } else {
        const std::size_t close = q.find(']', at);
        if (close == std::string_view::npos) return invalid();
        // The inner text is trimmed, so "[ 3 ]" reads as index 3.
        const std::string_view inner = trimQuery(q.substr(at, close - at));
        at = close + 1;
        if (inner == "*") {
          segments.push_back({QuerySegment::Type::Wildcard, {}, 0});
          first = false;
          continue;
        }
        if (inner.empty()) return invalid();
        std::uint64_t index = 0;
        for (char d : inner) {
          if (d < '0' || d > '9') return invalid();
          // The index saturates at UINT64_MAX instead of wrapping, so a huge index matches
          // nothing.
          index = index > (UINT64_MAX - 9) / 10 ? UINT64_MAX : index * 10 + static_cast<std::uint64_t>(d - '0');
        }
        segments.push_back({QuerySegment::Type::Index, {}, index});
      }
    } else if (first) {
      const std::size_t end = nameEnd(at);
      segments.push_back(nameSegment(q.substr(at, end - at)));
      at = end;
    } else {
      // Any other character after a segment, as in "a[0]b", makes the query invalid.
      return invalid();
    }
    first = false;
  }
  return segments;
}

Result<QueryMatch> runQuery(const Document& document, ValueId root, std::string_view query) {
  auto parsed = parseQuery(query);
  if (!parsed) return parsed.error();
  std::vector<ValueId> nodes{root}, next;
  bool wildcard = false;
  for (const QuerySegment& segment : parsed.value()) {
    next.clear();
    for (ValueId node : nodes) {
      const Kind kind = document.kind(node);
      switch (segment.type) {
        case QuerySegment::Type::Wildcard:
          if (kind == Kind::Array) {
            for (ValueId item : document.items(node)) next.push_back(item);
          } else if (kind == Kind::Object) {
            for (const Member& member : document.members(node)) next.push_back(member.value);
          }
          break;
        case QuerySegment::Type::Index:
          // A node that is no array, or an index out of range, drops out.
          if (kind == Kind::Array && segment.index < document.items(node).size())
            next.push_back(document.items(node)[segment.index]);
          break;
        case QuerySegment::Type::Key:
          if (kind == Kind::Object) {
            for (const Member& member : document.members(node)) {
              // With duplicate keys only the first member that matches is taken.
              if (document.text(member.key) == segment.key) {
                next.push_back(member.value);
                break;
              }
            }
          }
          break;
      }
    }
    wildcard = wildcard || segment.type == QuerySegment::Type::Wildcard;
    nodes.swap(next);
  }
  QueryMatch match;
  // Once a wildcard has appeared the result is a list and counts as found even when empty.
  match.list = wildcard;
  match.found = wildcard || !nodes.empty();
  if (wildcard) {
    match.values = std::move(nodes);
  } else if (!nodes.empty()) {
    // Without a wildcard each segment keeps at most one node per node, so starting from the root
    // at most one remains; an empty query finds the root itself.
    match.values.push_back(nodes.front());
  }
  return match;
}

}  // namespace brambix::json
