/*
 * Finds the line that holds an offset in UTF-16 text and cuts it to a window of at most `width`
 * code units around the offset. Ends that were cut off get an ellipsis. The caret column is
 * counted within that window text.
 */
#include "core/tools/json-viewer/error_context.h"

#include <algorithm>

namespace brambix::json {

ErrorContext errorContext(std::u16string_view text, std::size_t offset, std::size_t width) {
  offset = std::min(offset, text.size());
  // Searching back from offset - 1 means a line feed sitting exactly at the offset ends the
  // error's line and does not start a new one.
  const std::size_t lineStart = offset == 0 ? 0 : [&] {
    const std::size_t feed = text.rfind(u'\n', offset - 1);
    return feed == std::u16string_view::npos ? 0 : feed + 1;
  }();
  std::size_t lineEnd = text.find(u'\n', offset);
  if (lineEnd == std::u16string_view::npos) lineEnd = text.size();
  std::u16string line(text.substr(lineStart, lineEnd - lineStart));
  if (!line.empty() && line.back() == u'\r') line.pop_back();
  std::replace(line.begin(), line.end(), u'\t', u' ');

  // The window rule in signed arithmetic: the offset may sit past a dropped "\r".
  const long long index = static_cast<long long>(offset - lineStart);
  const long long length = static_cast<long long>(line.size());
  const long long w = static_cast<long long>(width);
  // Centres the offset but keeps the window inside the line, for example index 100, length 200,
  // width 60 gives 70 to 130, index 190 gives 140 to 200, and a 30-unit line gives 0.
  const long long start = std::max(0LL, std::min(index - w / 2, length - w));
  const long long end = std::min(length, start + w);

  ErrorContext context;
  context.text.reserve(static_cast<std::size_t>(end - start) + 2);
  if (start > 0) context.text.push_back(u'\u2026');
  context.text.append(line.begin() + start, line.begin() + end);
  if (end < length) context.text.push_back(u'\u2026');
  // A leading ellipsis takes one column, so the caret moves right by one.
  context.caret = static_cast<std::size_t>(index - start + (start > 0 ? 1 : 0));
  return context;
}

}  // namespace brambix::json
