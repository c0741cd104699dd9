// brambix image-meta <verb>: the metadata of JPEG, PNG and WebP files, and clean copies.
#include <fstream>

#include "cli/registry.h"
#include "core/lib/metadata/findings_json.h"
#include "core/tools/image-metadata/image_metadata.h"
#include "core/tools/image-metadata/zlib_inflate.h"

namespace brambix::cli {
namespace {

using image_metadata::Options;

Options optionsOf(const Invocation& call, bool cleaning) {
  Options options;
  options.inflate = &image_metadata::zlibInflate;
  if (cleaning) {
    options.keepColorProfile = !call.flag("--drop-color-profile");
    options.keepOrientation = !call.flag("--drop-orientation");
  }
  return options;
}

metadata::Bytes bytesOf(const std::string& text) { return metadata::asBytes(text); }

int list(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto inspection = image_metadata::inspectImage(bytesOf(input.value()), optionsOf(call, false));
  if (!inspection) return call.failure(inspection.error());
  if (call.flag("--json"))
    return call.write(image_metadata::inspectionJson(inspection.value()) + "\n") ? kExitOk : kExitFailure;
  return call.write(metadata::findingsLines(inspection.value().findings)) ? kExitOk : kExitFailure;
}

int format(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  return call.write(std::string(image_metadata::detectImageFormat(bytesOf(input.value()))) + "\n") ? kExitOk
                                                                                                   : kExitFailure;
}

int name(Invocation& call) {
  return call.write(image_metadata::cleanFileName(call.positional("NAME"), call.positional("FORMAT")) + "\n")
             ? kExitOk
             : kExitFailure;
}

int strip(Invocation& call) {
  const auto path = call.option("-o");
  if (!path) return call.usage("strip needs -o OUT");
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto cleaned = image_metadata::cleanImage(bytesOf(input.value()), optionsOf(call, true));
  if (!cleaned) return call.failure(cleaned.error());
  input.value() = {};  // the original is no longer needed: peak memory stays near two copies
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out.write(cleaned.value().bytes.data(), static_cast<std::streamsize>(cleaned.value().bytes.size()));
  out.close();
  if (!out) return call.failure(makeError("Cannot write " + *path + "."));
  return kExitOk;
}

const RegisterTool registration({
    "image-meta",
    {"image-metadata"},
    "Image metadata: list what a JPEG, PNG or WebP file holds, and write a clean copy",
    {
        {"list",
         "Writes one line per finding: kind, label, detail, source, and removed or kept, tab-separated.",
         {flag("--json", "Writes the whole inspection as JSON, with the full values.")},
         {inputFile()},
         &list},
        {"format",
         "Writes the detected format: jpeg, png, webp, gif, avif, heic or unknown.",
         {},
         {inputFile()},
         &format},
        {"name",
         "Writes the clean copy's file name for NAME in FORMAT.",
         {},
         {required("NAME"), required("FORMAT")},
         &name},
        {"strip",
         "Writes a copy without metadata to OUT; the compressed image data stays byte for byte.",
         {valued("-o", "OUT", "The file to write (required)."),
          flag("--drop-color-profile", "Removes the colour profile too."),
          flag("--drop-orientation", "Removes the orientation too.")},
         {inputFile()},
         &strip},
    },
});

}  // namespace
}  // namespace brambix::cli
