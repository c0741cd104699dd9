/*
 * Finds the cron expression inside a pasted line and records where it sits. readCronInput narrows
 * a begin/end window in stages. It trims the line, then drops a YAML "- cron:" or "schedule:" key,
 * a pair of quotes, a "cron(...)" wrapper and a CRON_TZ= or TZ= prefix. It then splits the rest on
 * whitespace and decides how many leading tokens form the expression; any rest becomes the
 * command. replaceCronField uses the recorded start and end to splice an edited field back into
 * the untouched line.
 */
#include "core/tools/cron-calculator/input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/lib/js/whitespace.h"
#include "core/tools/cron-calculator/schedule.h"

namespace brambix::cron_calculator {
namespace {

using js::isJsWhitespace;

// ASCII-only lowering; every other character passes through unchanged.
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Case-insensitive prefix match against a lowercase ASCII word. It needs at to be at most
// text.size(), which every caller keeps.
bool startsWithAnyCase(std::u16string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(text[at + i]) != static_cast<char16_t>(word[i])) return false;
  }
  return true;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A three-letter month or day name in any case, such as "Mon" or "DEC".
bool isName(std::u16string_view piece) {
  static constexpr std::array<std::string_view, 19> names = {"jan", "feb", "mar", "apr", "may", "jun", "jul",
                                                             "aug", "sep", "oct", "nov", "dec", "sun", "mon",
                                                             "tue", "wed", "thu", "fri", "sat"};
  return piece.size() == 3 &&
         std::any_of(names.begin(), names.end(), [&](auto name) { return startsWithAnyCase(piece, 0, name); });
}

// A loose shape check on one piece between separators. It accepts digits, a name, "*" or "?",
// digits followed by L or W (such as "15W" or "5L"), or a bare L, W or LW.
bool looksLikePiece(std::u16string_view piece) {
  if (piece == u"*" || piece == u"?" || isName(piece)) return true;
  // An empty piece comes from adjacent separators or one at an end, such as "1,,2".
  if (piece.empty()) return false;
  std::size_t digits = 0;
  while (digits < piece.size() && isDigit(piece[digits])) ++digits;
  const auto rest = piece.substr(digits);
  if (rest.empty()) return true;
  const bool letter = rest == u"L" || rest == u"W" || rest == u"l" || rest == u"w";
  if (digits > 0) return letter;
  return letter || rest == u"LW" || rest == u"lw";
}

bool looksLikeField(std::u16string_view token) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= token.size(); ++i) {
    if (i == token.size() || token[i] == u',' || token[i] == u'-' || token[i] == u'/' || token[i] == u'#') {
      if (!looksLikePiece(token.substr(start, i - start))) return false;
      start = i + 1;
    }
  }
  return true;
}

struct Span {
  std::size_t begin;
  std::size_t end;
};

}  // namespace

CronInput readCronInput(std::u16string_view line) {
  CronInput input;
  std::size_t begin = 0;
  std::size_t end = line.size();
  // Shared by every stage; it is called again after each wrapper is removed so the next stage sees
  // no edge spaces.
  const auto trim = [&] {
    while (begin < end && isJsWhitespace(line[begin])) ++begin;
    while (end > begin && isJsWhitespace(line[end - 1])) --end;
  };
  const auto skipSpaces = [&](std::size_t at) {
    while (at < end && isJsWhitespace(line[at])) ++at;
    return at;
  };
  trim();

  // The YAML keys "- cron:" and "schedule:".
  std::size_t at = begin;
  // A leading dash is a YAML list item marker.
  if (at < end && line[at] == u'-') at = skipSpaces(at + 1);
  for (std::string_view key : {"cron", "schedule"}) {
    // Keys match in any case. The window moves past a key only when a colon follows it, and the
    // loop stops at the first key that matches.
    if (!startsWithAnyCase(line.substr(0, end), at, key)) continue;
    const std::size_t colon = skipSpaces(at + key.size());
    if (colon < end && line[colon] == u':') begin = skipSpaces(colon + 1);
    break;
  }

  // Only a matching closing quote narrows the window; an unmatched quote is left in place.
  if (begin < end && (line[begin] == u'\'' || line[begin] == u'"')) {
    const auto close = line.substr(0, end).find(line[begin], begin + 1);
    if (close != std::u16string_view::npos) {
      end = close;
      ++begin;
      trim();
    }
  }

  // Matches "cron(" in any case with a closing ")" at the end. "cron(0 12 * * ? *)" leaves "0 12 *
  // * ? *" and marks the input as AWS.
  if (startsWithAnyCase(line.substr(0, end), begin, "cron(") && end > begin + 5 && line[end - 1] == u')') {
    input.aws = true;
    begin += 5;
    --end;
    trim();
  }

  // The prefixes match case-sensitively, and the zone runs to the next whitespace. An empty zone
  // leaves the prefix inside the window.
  for (std::u16string_view prefix : {std::u16string_view(u"CRON_TZ="), std::u16string_view(u"TZ=")}) {
    if (line.substr(begin, end - begin).starts_with(prefix)) {
      const std::size_t zoneStart = begin + prefix.size();
      std::size_t zoneEnd = zoneStart;
      while (zoneEnd < end && !isJsWhitespace(line[zoneEnd])) ++zoneEnd;
      if (zoneEnd > zoneStart) {
        input.timeZone = std::u16string(line.substr(zoneStart, zoneEnd - zoneStart));
        begin = skipSpaces(zoneEnd);
      }
      break;
    }
  }

  std::vector<Span> tokens;
  for (std::size_t i = begin; i < end;) {
    i = skipSpaces(i);
    const std::size_t start = i;
    while (i < end && !isJsWhitespace(line[i])) ++i;
    if (i > start) tokens.push_back({start, i});
  }
  // With no tokens, start and end both mark where the empty expression would be.
  input.start = input.end = begin;
  if (tokens.empty()) return input;

  std::size_t length = tokens.size();
  // A macro such as @daily is always a single token, and anything after it is the command.
  if (line[tokens[0].begin] == u'@') {
    length = 1;
  } else if (!input.aws) {
    std::size_t fields = 0;
    while (fields < tokens.size() && fields < 7 &&
           looksLikeField(line.substr(tokens[fields].begin, tokens[fields].end - tokens[fields].begin))) {
      ++fields;
    }
    if (fields >= 5) length = fields;
  }
  input.start = tokens[0].begin;
  input.end = tokens[length - 1].end;
  input.expression = std::u16string(line.substr(input.start, input.end - input.start));
  if (length < tokens.size()) {
    // The command runs to the end of the window and keeps its inner spacing.
    input.command = std::u16string(line.substr(tokens[length].begin, end - tokens[length].begin));
  }
  return input;
}

std::u16string replaceCronField(std::u16string_view line, std::size_t index, std::u16string_view text) {
  const auto input = readCronInput(line);
  std::u16string_view expression = input.expression;
  // A whole-macro expression is spelled out first, so field 1 of "@daily" is the hour and "5"
  // there gives "0 5 * * *".
  if (const auto expansion = macroExpansion(expression)) expression = *expansion;
  auto words = splitWords(expression);
  // An unknown macro such as "@reboot" stays one word, so only index 0 can change it.
  if (index >= words.size()) return std::u16string(line);
  words[index] = text;
  std::u16string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += u' ';
    joined += words[i];
  }
  // Text before start and after end is copied back, so a key, quotes, wrapper or command around
  // the expression survive.
  return std::u16string(line.substr(0, input.start)) + joined + std::u16string(line.substr(input.end));
}

}  // namespace brambix::cron_calculator
