// brambix escape encode|decode html|backslash|unicode|hex [options] [FILE]: the
// Escape Tools' codecs on files and pipes. The output is written exactly, with no
// newline of its own (a lone surrogate becomes U+FFFD, as TextEncoder writes it).
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/escape-tools/escapes.h"

namespace brambix::cli {
namespace {

namespace et = escape_tools;

int finishWith(Invocation& call, const Result<std::u16string>& result) {
  if (!result) return call.failure(result.error());
  call.write(text::utf16ToUtf8(result.value()));
  return call.finish(kExitOk);
}

int encode(Invocation& call) {
  // A read error is reported before any conversion takes place.
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  // The input arrives as UTF-8 bytes and is turned into UTF-16, because the codecs work on code
  // units and their messages count positions in UTF-16 units.
  const std::u16string text = text::utf8ToUtf16(input.value());
  const std::string& format = call.positional("FORMAT");
  if (format == "html") return finishWith(call, et::encodeHtml(text, call.flag("--non-ascii")));
  if (format == "backslash") return finishWith(call, et::encodeBackslash(text));
  if (format == "unicode") {
    return finishWith(call, et::encodeUnicode(text, {call.flag("--braces"), call.flag("--ascii-too")}));
  }
  // hex is the fall-through: checked has already limited FORMAT to four names, so reaching this
  // line means "hex". Spaces are on unless --no-spaces is given.
  return finishWith(call, et::encodeHexBytes(text, {!call.flag("--no-spaces"), call.flag("--upper")}));
}

int decode(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::u16string text = text::utf8ToUtf16(input.value());
  const std::string& format = call.positional("FORMAT");
  if (format == "html") return finishWith(call, et::decodeHtml(text));
  if (format == "backslash") return finishWith(call, et::decodeBackslash(text));
  if (format == "unicode") return finishWith(call, et::decodeUnicode(text));
  // As in encode, a FORMAT that is not html, backslash or unicode can only be hex here.
  return finishWith(call, et::decodeHexBytes(text));
}

// The format is checked before the handler runs, so the handlers can rely on it.
int checked(Invocation& call, int (*run)(Invocation&)) {
  const std::string& format = call.positional("FORMAT");
  // The names are compared exactly, so "HTML" or "Hex" is a usage error and the handler never
  // runs.
  if (format != "html" && format != "backslash" && format != "unicode" && format != "hex") {
    return call.usage("FORMAT is html, backslash, unicode or hex, not '" + format + "'");
  }
  return run(call);
}

// Both verbs go through checked, so neither handler sees an unknown FORMAT.
int encodeVerb(Invocation& call) { return checked(call, &encode); }
int decodeVerb(Invocation& call) { return checked(call, &decode); }

// Each flag changes a single format and is ignored by the others; decode takes no options at all.
const std::initializer_list<Option> encodeOptions = {
    flag("--non-ascii", "html: every character above ASCII as &#x...;"),
    flag("--braces", "unicode: \\u{...} for characters above U+FFFF"),
    flag("--ascii-too", "unicode: ASCII characters as \\u00XX too"),
    flag("--no-spaces", "hex: no space between bytes"),
    flag("--upper", "hex: upper-case digits"),
};

// Both verbs take FORMAT followed by an input file, and only encode carries the option list above.
const Tool tool{
    "escape-tools",
    {"escape"},
    "Escape Tools: HTML references, backslash and Unicode escapes, hex UTF-8 bytes",
    {
        {"encode",
         "Escapes the text in FORMAT: html, backslash, unicode or hex.",
         encodeOptions,
         {required("FORMAT"), inputFile()},
         &encodeVerb},
        {"decode",
         "Unescapes text written in FORMAT: html, backslash, unicode or hex.",
         {},
         {required("FORMAT"), inputFile()},
         &decodeVerb},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
