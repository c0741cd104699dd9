// Texts as the command line reads them (UTF-8 files): lines split on line feeds
// only (a carriage return stays in its line, and a final line feed makes a last
// empty line), normalised for comparison and interned to ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Equal lines (after normalisation) share an id.
class LineInterner {
 public:
  explicit LineInterner(CompareOptions options) : options_(options) {}
  std::vector<std::int32_t> intern(const std::vector<std::string_view>& lines);

 private:
  CompareOptions options_;
  std::unordered_map<std::string, std::int32_t> ids_;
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
