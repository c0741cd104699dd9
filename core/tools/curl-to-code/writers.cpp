/*
 * Turns a language name into a Language and sends a Request to the matching writer. JavaScript and
 * Node share one writer that is told which one it is writing for, and only the Rust writer
 * receives `async`.
 */
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {

std::optional<Language> languageNamed(std::string_view name) {
  static const std::pair<std::string_view, Language> kNames[] = {
      {"js", Language::JavaScript}, {"node", Language::Node}, {"python", Language::Python}, {"go", Language::Go},
      {"php", Language::Php},       {"rust", Language::Rust}, {"httpie", Language::Httpie},
  };
  for (const auto& [known, language] : kNames) {
    // The names must match exactly, including case, so "JS" gives nullopt.
    if (known == name) return language;
  }
  return std::nullopt;
}

std::string writeCode(const Request& request, Language language, bool async) {
  switch (language) {
    case Language::JavaScript: return writeJavaScript(request, false);
    case Language::Node: return writeJavaScript(request, true);
    case Language::Python: return writePython(request);
    case Language::Go: return writeGo(request);
    case Language::Php: return writePhp(request);
    case Language::Rust: return writeRust(request, async);
    case Language::Httpie: return writeHttpie(request);
  }
  // Reached only for a value outside the enum's members, which yields an empty string.
  return {};
}

}  // namespace brambix::curl_to_code
