// Delimited text, one row at a time. A double quote outside quotes opens a
// quoted part, also in the middle of a field; inside, "" is one quote and a lone
// quote closes it, and delimiters and line breaks are data. Every field is
// trimmed of JavaScript whitespace (quoted content included). A row that is one
// blank field without any quote is skipped, so blank lines give no rows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::csv_json {

class CsvReader {
 public:
  CsvReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  // The next row's fields, valid until the next call; false when the text is done.
  bool next(std::vector<std::string_view>& fields);

 private:
  struct Span {
    bool unquoted;  // a slice of the text; else of scratch_
    std::size_t start;
    std::size_t length;
  };

  // Reads one field from at_; answers whether it held a quote.
  bool readField();

  std::string_view text_;
  char delimiter_;
  std::size_t at_ = 0;
  std::string scratch_;  // quoted fields' content, unescaped
  std::vector<Span> spans_;
};

}  // namespace brambix::csv_json
