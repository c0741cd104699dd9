// Where each line of an output starts, appended to the output itself, so that the
// interface can show any line of a large output without scanning it for line feeds.
//
// Layout after appendLineIndex (all words 32-bit, in the machine's byte order, which
// for WebAssembly is little-endian):
//   the text, its length n bytes
//   zero bytes up to a multiple of four
//   count words: the byte offset where each line starts (the first is 0, so even an
//                empty text has one line; a line feed ends a line, a last line feed
//                starts an empty last line)
//   three words: count, the byte length of the longest line (line feed excluded), n
#pragma once

#include <string>

namespace brambix::json {

// Appends the index of `text` (less than 4 GiB) to it, laid out as above.
void appendLineIndex(std::string& text);

}  // namespace brambix::json
