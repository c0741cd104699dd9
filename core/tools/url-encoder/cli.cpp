// brambix url encode|decode [--full] [--plus] [FILE]: percent-encoding as the
// engine's encodeURIComponent and encodeURI write it, and their decoders.
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/url-encoder/url_codec.h"

namespace brambix::cli {
namespace {

// The text is read whole: URL text is short, and a fault must stop the verb before it writes.
template <class Convert>
int convert(Invocation& call, Convert run, const char* end) {
  if (call.flag("--plus") && call.flag("--full")) return call.usage("--plus is for component encoding, not --full");
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const auto scope = call.flag("--full") ? js::UriScope::Full : js::UriScope::Component;
  auto result = run(text::utf8ToUtf16(input.value()), scope, call.flag("--plus"));
  if (!result) return call.failure(makeError(result.error().message));
  call.write(text::utf16ToUtf8(result.value()) + end);
  return call.finish(kExitOk);
}

int encode(Invocation& call) { return convert(call, &url_encoder::encodeUrlText, "\n"); }

int decode(Invocation& call) { return convert(call, &url_encoder::decodeUrlText, ""); }

const std::initializer_list<Option> options = {
    flag("--full", "the whole-URL set (encodeURI): ; , / ? : @ & = + $ # stay as they are"),
    flag("--plus", "spaces as + (HTML forms); component scope only"),
};

const Tool tool{
    "url-encoder",
    {"url"},
    "URL Encoder: percent-encoding of URL components and whole URLs",
    {
        {"encode",
         "Percent-encodes the text as encodeURIComponent does (encodeURI with --full).",
         options,
         {inputFile()},
         &encode},
        {"decode",
         "Decodes percent-escapes as decodeURIComponent does (decodeURI with --full).",
         options,
         {inputFile()},
         &decode},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
