/*
 * Runs the writer into a sink capped at `limit` and returns its text, or kOutputTooLarge if
 * writing or finishing fails.
 */
#include "core/tools/php-tools/page_output.h"

#include <utility>

namespace brambix::php_tools {

Result<std::string> pageOutput(const std::function<bool(json::TextSink&)>& write, std::size_t limit) {
  json::CollectingSink sink(limit);
  if (!write(sink) || !sink.finish()) return makeError(std::string(kOutputTooLarge));
  return std::move(sink.text);
}

}  // namespace brambix::php_tools
