/*
 * Lists every curl option the reader knows, with its long name, short letter, whether it takes a
 * value, and how its use is handled. The parser looks options up here by long name for "--name"
 * words or by letter for each character of a "-abc" cluster. takesValue tells it whether to
 * consume a value. use sends the option to the request, to the ignored-flags list, or to the "Not
 * converted" note. Lookups scan the table in order and return the first row that matches.
 */
#include "core/tools/curl-to-code/option_table.h"

#include <array>

namespace brambix::curl_to_code {
namespace {

// One-letter aliases keep each table row short.
constexpr OptionUse C = OptionUse::Converted;
constexpr OptionUse I = OptionUse::Ignored;
constexpr OptionUse N = OptionUse::NotConverted;
// V marks an option that takes the next word, or the rest of a short cluster, as its value.
constexpr bool V = true;   // takes a value
constexpr bool S = false;  // a switch

// Rows are grouped by use: converted options first, then ignored ones, then known ones the code
// cannot express. Because lookups stop at the first match, a repeated name or letter would hide
// later rows. A letter of 0 means the option has only a long form. Short letters include digits
// and '#', so clusters such as "-4" or "-#" resolve here too.
constexpr std::array kOptions = {
    CurlOption{"url", 0, V, C},
    CurlOption{"request", 'X', V, C},
    CurlOption{"header", 'H', V, C},
    CurlOption{"data", 'd', V, C},
    CurlOption{"data-ascii", 0, V, C},
    CurlOption{"data-raw", 0, V, C},
    CurlOption{"data-binary", 0, V, C},
    CurlOption{"data-urlencode", 0, V, C},
    CurlOption{"json", 0, V, C},
    CurlOption{"form", 'F', V, C},
    CurlOption{"form-string", 0, V, C},
    CurlOption{"user", 'u', V, C},
    CurlOption{"cookie", 'b', V, C},
    CurlOption{"user-agent", 'A', V, C},
    CurlOption{"referer", 'e', V, C},
    CurlOption{"oauth2-bearer", 0, V, C},
    CurlOption{"max-time", 'm', V, C},
    CurlOption{"get", 'G', S, C},
    CurlOption{"location", 'L', S, C},
    CurlOption{"location-trusted", 0, S, C},
    CurlOption{"insecure", 'k', S, C},
    CurlOption{"compressed", 0, S, C},
    CurlOption{"head", 'I', S, C},
    CurlOption{"http2", 0, S, C},
    CurlOption{"http2-prior-knowledge", 0, S, C},

    CurlOption{"silent", 's', S, I},
    CurlOption{"show-error", 'S', S, I},
    CurlOption{"verbose", 'v', S, I},
    CurlOption{"include", 'i', S, I},
    CurlOption{"remote-name", 'O', S, I},
    CurlOption{"remote-header-name", 'J', S, I},
    CurlOption{"fail", 'f', S, I},
    CurlOption{"fail-with-body", 0, S, I},
    CurlOption{"no-buffer", 'N', S, I},
    CurlOption{"globoff", 'g', S, I},
    CurlOption{"progress-bar", '#', S, I},
    CurlOption{"no-progress-meter", 0, S, I},
    CurlOption{"create-dirs", 0, S, I},
    CurlOption{"retry-all-errors", 0, S, I},
    CurlOption{"http1.0", '0', S, I},
    CurlOption{"http1.1", 0, S, I},
    CurlOption{"tlsv1", '1', S, I},
    CurlOption{"tlsv1.0", 0, S, I},
    CurlOption{"tlsv1.1", 0, S, I},
    CurlOption{"tlsv1.2", 0, S, I},
    CurlOption{"tlsv1.3", 0, S, I},
    CurlOption{"sslv2", '2', S, I},
    CurlOption{"sslv3", '3', S, I},
    CurlOption{"ipv4", '4', S, I},
    CurlOption{"ipv6", '6', S, I},
    CurlOption{"path-as-is", 0, S, I},
    CurlOption{"tr-encoding", 0, S, I},
    CurlOption{"no-keepalive", 0, S, I},
    CurlOption{"parallel", 'Z', S, I},
    CurlOption{"disable", 'q', S, I},
    CurlOption{"trace-time", 0, S, I},
    CurlOption{"ssl-reqd", 0, S, I},
    CurlOption{"raw", 0, S, I},
    CurlOption{"output", 'o', V, I},
    CurlOption{"write-out", 'w', V, I},
    CurlOption{"cookie-jar", 'c', V, I},
    CurlOption{"dump-header", 'D', V, I},
    CurlOption{"retry", 0, V, I},
    CurlOption{"retry-delay", 0, V, I},
    CurlOption{"retry-max-time", 0, V, I},
    CurlOption{"max-redirs", 0, V, I},
    CurlOption{"connect-timeout", 0, V, I},
    CurlOption{"keepalive-time", 0, V, I},
    CurlOption{"stderr", 0, V, I},
    CurlOption{"trace", 0, V, I},
    CurlOption{"trace-ascii", 0, V, I},
    CurlOption{"limit-rate", 0, V, I},

    CurlOption{"proxy", 'x', V, N},
    CurlOption{"proxy-user", 'U', V, N},
    CurlOption{"upload-file", 'T', V, N},
    CurlOption{"cert", 'E', V, N},
    CurlOption{"key", 0, V, N},
    CurlOption{"cacert", 0, V, N},
    CurlOption{"capath", 0, V, N},
    CurlOption{"cert-type", 0, V, N},
    CurlOption{"key-type", 0, V, N},
    CurlOption{"pass", 0, V, N},
    CurlOption{"config", 'K', V, N},
    CurlOption{"range", 'r', V, N},
    CurlOption{"time-cond", 'z', V, N},
    CurlOption{"netrc-file", 0, V, N},
    CurlOption{"resolve", 0, V, N},
    CurlOption{"connect-to", 0, V, N},
    CurlOption{"interface", 0, V, N},
    CurlOption{"unix-socket", 0, V, N},
    CurlOption{"abstract-unix-socket", 0, V, N},
    CurlOption{"aws-sigv4", 0, V, N},
    CurlOption{"request-target", 0, V, N},
    CurlOption{"netrc", 'n', S, N},
    CurlOption{"digest", 0, S, N},
    CurlOption{"ntlm", 0, S, N},
    CurlOption{"negotiate", 0, S, N},
    CurlOption{"anyauth", 0, S, N},
    CurlOption{"basic", 0, S, N},
};

}  // namespace

// Exact, case-sensitive match on the name without its leading "--". The "no-" negated forms are
// not in the table; parseCurlCommand handles them by looking up the name after "no-".
const CurlOption* findLongOption(std::string_view name) {
  for (const auto& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Skipping letter 0 keeps a lookup of '\0' from matching any long-only row.
const CurlOption* findShortOption(char letter) {
  for (const auto& option : kOptions) {
    if (option.letter != 0 && option.letter == letter) return &option;
  }
  return nullptr;
}

}  // namespace brambix::curl_to_code
