// The delimiters the tool reads and writes, their labels, and the guess from a
// text's first line.
#pragma once

#include <optional>
#include <string_view>

namespace brambix::csv_json {

enum class Delimiter { Comma, Semicolon, Tab, Pipe };

char delimiterChar(Delimiter delimiter);
// "Comma (,)", "Semicolon (;)", "Tab", "Pipe (|)".
std::string_view delimiterLabel(Delimiter delimiter);
// "comma", "semicolon", "tab", "pipe".
std::optional<Delimiter> delimiterFromName(std::string_view name);

// The most frequent delimiter on the first line once quoted sections ("…" with
// "" inside) are taken out; on a tie the earlier of comma, semicolon, tab, pipe;
// a comma when none occurs.
Delimiter detectDelimiter(std::string_view text);

}  // namespace brambix::csv_json
