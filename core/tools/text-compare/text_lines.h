// Texts as the command line reads them (UTF-8 files): lines split on line feeds
// only (a carriage return stays in its line, and a final line feed makes a last
// empty line), normalised for comparison and interned to ids.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::text_compare {

struct CompareOptions {
  bool ignoreWhitespace = false;
  bool ignoreCase = false;
};

std::vector<std::string_view> splitLines(std::string_view text);

// With ignoreWhitespace every run of the JavaScript whitespace set becomes one
// space and the ends are trimmed; with ignoreCase the line is lower-cased. Bytes
// that are not UTF-8 are kept as they are.
void normaliseLine(std::string_view line, const CompareOptions& options, std::string& out);

// Equal lines (after normalisation) share an id. An open-addressing table of
// views: lines are the texts' own bytes, and normalised lines live in a list that
// never moves them, so no line is copied into a node of its own.
class LineInterner {
 public:
  explicit LineInterner(CompareOptions options) : options_(options) {}
  // The lines must outlive the interner (views are kept).
  std::vector<std::int32_t> intern(const std::vector<std::string_view>& lines);

 private:
  std::int32_t idOf(std::string_view key);
  void grow();

  CompareOptions options_;
  std::vector<std::string_view> keys_;  // by id
  std::vector<std::int32_t> slots_;     // id + 1, 0 when empty; a power of two long
  std::deque<std::string> normalised_;
  std::string scratch_;
};

struct TextStats {
  std::int64_t lines = 1;
  std::int64_t characters = 0;  // UTF-16 code units
  std::int64_t words = 0;
  std::int64_t bytes = 0;
};

TextStats textStats(std::string_view text);

}  // namespace brambix::text_compare
