// The two shell readers a pasted curl command can be written for: POSIX shell
// (terminals, API documentation) and Windows cmd (a browser's cmd "Copy as
// cURL", with carets). Words keep the offset where they start, for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::curl_to_code {

struct Word {
  std::string text;
  std::size_t offset = 0;  // byte offset of the word's start in the tokenized text
};

struct Tokens {
  std::vector<Word> words;
  std::string shellRest;  // POSIX only: the trimmed text from an unquoted | ; > or && on
};

// Input trimmed and without a leading "$ " prompt: the text the tokenizers see.
std::string_view prepareCommand(std::string_view input);

// Whether the prepared text is written for Windows cmd.
bool looksLikeCmd(std::string_view text);

// Errors carry the offset of the fault as their position's offset (bytes);
// the caller turns it into a line and column.
Result<Tokens> tokenizePosix(std::string_view text);
Result<Tokens> tokenizeCmd(std::string_view text);

// " (line l, column c)" for a byte offset of `text`, columns in UTF-16 units.
std::string locationSuffix(std::string_view text, std::size_t offset);

}  // namespace brambix::curl_to_code
