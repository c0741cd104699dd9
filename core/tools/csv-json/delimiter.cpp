#include "core/tools/csv-json/delimiter.h"

#include <array>
#include <cstddef>

namespace brambix::csv_json {
namespace {

constexpr std::array<Delimiter, 4> kOrder = {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Pipe};

// Where the quoted section opening at `open` ends (just past its closing quote),
// or `open` itself when no closing quote follows. A pair "" inside is content;
// when no lone quote closes the section, it ends at the last pair's first quote,
// the longest section that still ends in a quote.
std::size_t quotedSectionEnd(std::string_view line, std::size_t open) {
  std::size_t lastPair = open;
  std::size_t at = open + 1;
  for (;;) {
    const std::size_t quote = line.find('"', at);
    if (quote == std::string_view::npos) return lastPair == open ? open : lastPair + 1;
    if (quote + 1 < line.size() && line[quote + 1] == '"') {
      lastPair = quote;
      at = quote + 2;
      continue;
    }
    return quote + 1;
  }
}

}  // namespace

char delimiterChar(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Semicolon: return ';';
    case Delimiter::Tab: return '\t';
    case Delimiter::Pipe: return '|';
    default: return ',';
  }
}

std::string_view delimiterLabel(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Semicolon: return "Semicolon (;)";
    case Delimiter::Tab: return "Tab";
    case Delimiter::Pipe: return "Pipe (|)";
    default: return "Comma (,)";
  }
}

std::optional<Delimiter> delimiterFromName(std::string_view name) {
  if (name == "comma") return Delimiter::Comma;
  if (name == "semicolon") return Delimiter::Semicolon;
  if (name == "tab") return Delimiter::Tab;
  if (name == "pipe") return Delimiter::Pipe;
  return std::nullopt;
}

Delimiter detectDelimiter(std::string_view text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  std::array<std::size_t, 4> counts{};
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == '"') {
      const std::size_t end = quotedSectionEnd(line, at);
      at = end == at ? at + 1 : end;
      continue;
    }
    for (std::size_t i = 0; i < kOrder.size(); ++i)
      if (line[at] == delimiterChar(kOrder[i])) ++counts[i];
    ++at;
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < kOrder.size(); ++i)
    if (counts[i] > counts[best]) best = i;
  return kOrder[best];
}

}  // namespace brambix::csv_json
