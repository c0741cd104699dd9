// brambix video-meta <verb>: the metadata of MP4, MOV, M4V, 3GP, MKV and WebM
// files, and clean copies made by overwriting it in place. The file is read with
// pread at the offsets the readers ask for: headers and metadata only.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "cli/registry.h"
#include "core/lib/metadata/findings_json.h"
#include "core/tools/video-metadata/video_metadata.h"

namespace brambix::cli {
namespace {

using video_metadata::ByteSource;

// Serves reads for the inspectors and for the patched copy from one open descriptor. It owns the
// descriptor and closes it on destruction. Copying is deleted so the descriptor is closed only
// once.
class FileSource : public ByteSource {
 public:
  explicit FileSource(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}
  ~FileSource() override { close(descriptor_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::size_t length, std::string& out) override {
    // The check is written so it cannot overflow. For example, with a size of 100, offset 90 and
    // length 20, 20 > 100 − 90, so the read is refused without ever computing offset + length.
    if (offset > size_ || length > size_ - offset) return false;
    out.resize(length);
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop reads until the whole range is filled.
    while (done < length) {
      const ssize_t got = pread(descriptor_, out.data() + done, length - done, static_cast<off_t>(offset + done));
      // A read interrupted by a signal is retried.
      if (got < 0 && errno == EINTR) continue;
      // A result of 0 before the range is filled means the file ended early, for example because
      // it shrank after its size was taken.
      if (got <= 0) return false;
      done += static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int descriptor_;
  std::uint64_t size_;
};

Result<std::unique_ptr<FileSource>> openSource(const std::string& path) {
  // Standard input is refused because the readers need reads at arbitrary offsets.
  if (path.empty() || path == "-") return makeError("video-meta reads a FILE: its metadata is found by offset.");
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return makeError("Cannot read " + path + ": " + std::strerror(errno));
  // The size comes from seeking to the end. pread ignores the file position, so leaving it at the
  // end does not affect later reads.
  const off_t end = lseek(descriptor, 0, SEEK_END);
  // The descriptor must be closed here because no FileSource owns it yet.
  if (end < 0) {
    close(descriptor);
    return makeError("Cannot read " + path + ": " + std::strerror(errno));
  }
  return std::make_unique<FileSource>(descriptor, static_cast<std::uint64_t>(end));
}

// Cleaning options come only from strip's flags. list and format inspect with a
// default-constructed Options. The flags are inverted: leaving out --keep-dates clears dates, and
// giving --drop-fonts turns keepFonts off.
video_metadata::Options optionsOf(const Invocation& call, bool cleaning) {
  video_metadata::Options options;
  if (cleaning) {
    options.clearDates = !call.flag("--keep-dates");
    options.removeMetadataTracks = !call.flag("--keep-tracks");
    options.keepFonts = !call.flag("--drop-fonts");
  }
  return options;
}

int list(Invocation& call) {
  auto source = openSource(call.positional("FILE"));
  if (!source) return call.failure(source.error());
  auto inspection = video_metadata::inspectVideo(*source.value(), optionsOf(call, false));
  if (!inspection) return call.failure(inspection.error());
  // Warnings go out as notices before the listing is written.
  for (const auto& warning : inspection.value().warnings) call.notice(warning);
  // The JSON gets its own trailing newline, while findingsLines supplies the text form's line
  // ends.
  const std::string text = call.flag("--json") ? video_metadata::inspectionJson(inspection.value()) + "\n"
                                               : metadata::findingsLines(inspection.value().findings);
  return call.write(text) ? kExitOk : kExitFailure;
}

int format(Invocation& call) {
  auto source = openSource(call.positional("FILE"));
  if (!source) return call.failure(source.error());
  // The format is known only after a full inspection, so a file the inspector rejects has no
  // format either.
  auto inspection = video_metadata::inspectVideo(*source.value(), optionsOf(call, false));
  if (!inspection) return call.failure(inspection.error());
  return call.write(inspection.value().format + "\n") ? kExitOk : kExitFailure;
}

// Opens no file: the name is derived from the two positionals alone.
int name(Invocation& call) {
  return call.write(video_metadata::videoOutputName(call.positional("NAME"), call.positional("FORMAT")) + "\n")
             ? kExitOk
             : kExitFailure;
}

int strip(Invocation& call) {
  const auto path = call.option("-o");
  // The missing -o is reported as a usage error before the input is opened.
  if (!path) return call.usage("strip needs -o OUT");
  auto source = openSource(call.positional("FILE"));
  if (!source) return call.failure(source.error());
  auto inspection = video_metadata::inspectVideo(*source.value(), optionsOf(call, true));
  if (!inspection) return call.failure(inspection.error());
  for (const auto& warning : inspection.value().warnings) call.notice(warning);
  // OUT is created and truncated only after the inspection has succeeded, so a rejected input
  // leaves no output file behind.
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  // The source is streamed through the callback with the patches applied. The callback returns
  // false once the stream has failed, which stops the copy.
  const bool copied =
      video_metadata::copyWithPatches(*source.value(), inspection.value().patches, [&](std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
      });
  // Closing flushes the buffer, and a flush failure shows in the check on out after close.
  out.close();
  if (!copied || !out) return call.failure(makeError("Cannot write " + *path + "."));
  return kExitOk;
}

// Declares the verbs, with their flags and positionals, that the registry dispatches to list,
// format, name and strip.
const Tool tool{
    "video-meta",
    {"video-metadata"},
    "Video metadata: list what an MP4, MOV, M4V, 3GP, MKV or WebM file holds, and write a clean copy",
    {
        {"list",
         "Writes one line per finding: kind, label, detail, source, and removed or kept, tab-separated; warnings go "
         "to standard error.",
         {flag("--json", "Writes the whole inspection as JSON, with the full values.")},
         {required("FILE")},
         &list},
        {"format", "Writes the format: mp4, mov, m4v, 3gp, mkv or webm.", {}, {required("FILE")}, &format},
        {"name",
         "Writes the clean copy's file name for NAME in FORMAT.",
         {},
         {required("NAME"), required("FORMAT")},
         &name},
        {"strip",
         "Writes a copy to OUT with every metadata block overwritten by padding of the same size.",
         {valued("-o", "OUT", "The file to write (required)."), flag("--keep-dates", "Keeps the recording dates."),
          flag("--keep-tracks", "Keeps timed metadata tracks."), flag("--drop-fonts", "Removes attached fonts too.")},
         {required("FILE")},
         &strip},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
