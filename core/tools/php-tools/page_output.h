// What the page takes from one conversion. The page holds the whole output as
// one text, so a conversion stops at a limit with a message; the command line
// streams output of any size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/result.h"

namespace brambix::php_tools {

inline constexpr std::size_t kPageOutputLimit = std::size_t{100} << 20;
inline constexpr std::string_view kOutputTooLarge =
    "The output is larger than 100 MB, too large to show. The brambix command line converts it in full.";

// What `write` writes into a sink, or kOutputTooLarge once it passes `limit` bytes.
Result<std::string> pageOutput(const std::function<bool(json::TextSink&)>& write, std::size_t limit = kPageOutputLimit);

}  // namespace brambix::php_tools
