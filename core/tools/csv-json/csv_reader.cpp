/*
 * Splits delimited text into records of trimmed fields. readField scans one field, alternating
 * plain runs with quoted sections. An unquoted field is a view into the input, while a quoted one
 * is assembled in scratch_ with doubled quotes collapsed. next collects fields up to a line break
 * and skips blank lines. The views it hands out stay valid until the next call clears scratch_.
 */
#include "core/tools/csv-json/csv_reader.h"

#include "core/lib/js/whitespace.h"

namespace brambix::csv_json {
namespace {

// Where the plain run from `at` stops: a quote, the delimiter or a line break.
std::size_t plainRunEnd(std::string_view text, std::size_t at, char delimiter) {
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"' || c == delimiter || c == '\n' || c == '\r') break;
    ++at;
  }
  return at;
}

}  // namespace

bool CsvReader::readField() {
  std::size_t runStart = at_;
  bool quoted = false;
  const std::size_t scratchStart = scratch_.size();
  for (;;) {
    at_ = plainRunEnd(text_, at_, delimiter_);
    if (at_ >= text_.size() || text_[at_] != '"') break;
    quoted = true;
    // Once a quote appears, the text before it is copied to scratch_, so plain and quoted parts
    // join: a"b"c reads as abc.
    scratch_.append(text_, runStart, at_ - runStart);
    ++at_;
    for (;;) {
      const std::size_t quote = text_.find('"', at_);
      // An unclosed quote takes the rest of the input, line breaks included.
      if (quote == std::string_view::npos) {
        scratch_.append(text_, at_, text_.size() - at_);
        at_ = text_.size();
        break;
      }
      scratch_.append(text_, at_, quote - at_);
      if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
        scratch_.push_back('"');
        at_ = quote + 2;
        continue;
      }
      at_ = quote + 1;
      break;
    }
    runStart = at_;
  }
  if (!quoted) {
    const std::string_view field = js::trimJsUtf8(text_.substr(runStart, at_ - runStart));
    // Spans keep offsets rather than pointers, since scratch_ can reallocate while later fields
    // are appended.
    spans_.push_back({true, static_cast<std::size_t>(field.data() - text_.data()), field.size()});
    return false;
  }
  scratch_.append(text_, runStart, at_ - runStart);
  const std::string_view whole(scratch_.data() + scratchStart, scratch_.size() - scratchStart);
  // Trimming applies to the whole assembled field, so spaces just inside the quotes at its ends
  // are removed too.
  const std::string_view field = js::trimJsUtf8(whole);
  spans_.push_back({false, static_cast<std::size_t>(field.data() - scratch_.data()), field.size()});
  return true;
}

bool CsvReader::next(std::vector<std::string_view>& fields) {
  for (;;) {
    if (at_ >= text_.size()) return false;
    spans_.clear();
    scratch_.clear();
    bool sawQuote = false;
    for (;;) {
      sawQuote = readField() || sawQuote;
      if (at_ < text_.size() && text_[at_] == delimiter_) {
        ++at_;
        continue;
      }
      break;
    }
    if (at_ < text_.size()) {
      // \r\n counts as one break, and a lone \r or \n also ends the record.
      if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
      ++at_;
    }
    // A line holding one empty unquoted field is blank and skipped, but a line holding only "" is
    // kept as one empty field.
    if (spans_.size() == 1 && spans_[0].length == 0 && !sawQuote) continue;
    fields.clear();
    for (const Span& span : spans_)
      fields.emplace_back((span.unquoted ? text_.data() : scratch_.data()) + span.start, span.length);
    return true;
  }
}

}  // namespace brambix::csv_json
