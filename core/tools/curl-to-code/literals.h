// String literals of the languages the writers produce. Each keeps any text
// intact: no value can end its literal early.
#pragma once

#include <string>
#include <string_view>

namespace brambix::curl_to_code {

// Rust: plain "…", raw r#"…"# for quotes, backslashes and line breaks, or
// escapes when the text holds "# or a control character.
std::string rustString(std::string_view text);
// Rust byte string: printable ASCII as it is, every other byte as \xNN.
std::string rustByteString(std::string_view text);
// Go: a back-quoted raw string, or a JSON string for what raw strings cannot hold.
std::string goLiteral(std::string_view text);
// PHP single-quoted string.
std::string phpString(std::string_view text);
// A POSIX shell word: bare when made of safe characters, else single-quoted.
std::string shellWord(std::string_view text);

}  // namespace brambix::curl_to_code
