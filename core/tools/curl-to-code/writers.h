// The code writers: one request description in, a short runnable program or
// command out, lines joined with LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tools/curl-to-code/request.h"

namespace brambix::curl_to_code {

enum class Language { JavaScript, Node, Python, Go, Php, Rust, Httpie };

// "js", "node", "python", "go", "php", "rust", "httpie".
std::optional<Language> languageNamed(std::string_view name);

std::string writeJavaScript(const Request& request, bool node);
std::string writePython(const Request& request);
std::string writeGo(const Request& request);
std::string writePhp(const Request& request);
std::string writeRust(const Request& request, bool async);
std::string writeHttpie(const Request& request);

// `async` counts for Rust only.
std::string writeCode(const Request& request, Language language, bool async);

}  // namespace brambix::curl_to_code
