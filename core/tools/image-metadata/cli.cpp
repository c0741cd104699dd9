// brambix image-meta <verb>: the metadata of JPEG, PNG and WebP files, and clean copies.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "cli/registry.h"
#include "core/lib/metadata/findings_json.h"
#include "core/tools/image-metadata/image_metadata.h"
#include "core/tools/image-metadata/zlib_inflate.h"

namespace brambix::cli {
namespace {

using image_metadata::Options;

// Builds the walker options shared by the verbs: inflation always goes through zlibInflate, and
// the two keep flags are read only when cleaning, so list leaves them at whatever Options starts
// with.
Options optionsOf(const Invocation& call, bool cleaning) {
  Options options;
  options.inflate = &image_metadata::zlibInflate;
  if (cleaning) {
    options.keepColorProfile = !call.flag("--drop-color-profile");
    options.keepOrientation = !call.flag("--drop-orientation");
  }
  return options;
}

// A file mapped into memory rather than read: a large image is not copied before
// the walk, and pages the walk never touches are never read.
class MappedFile {
 public:
  // Opens, checks and maps the file, then closes the descriptor at once; the mapping does not need
  // it. Pipes, directories and devices are refused by the S_ISREG check before any mapping is
  // tried.
  static Result<std::unique_ptr<MappedFile>> open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return makeError("Cannot read " + path + ": " + std::strerror(errno));
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
      ::close(descriptor);
      return makeError("Cannot read " + path + ": not a regular file");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap rejects a length of zero, so an empty file maps nothing: data stays null, which is not
    // MAP_FAILED, bytes() gives an empty span and the destructor skips munmap.
    void* data = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (data == MAP_FAILED) return makeError("Cannot read " + path + ": " + std::strerror(errno));
    return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(data), size));
  }
  // Copying is deleted below so two objects never unmap the same pages.
  ~MappedFile() {
    if (data_) munmap(const_cast<std::uint8_t*>(data_), size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  metadata::Bytes bytes() const { return {data_, size_}; }

 private:
  // Private: open is the only way to make one, so every object holds either a live mapping or null
  // with size 0.
  MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  const std::uint8_t* data_;
  std::size_t size_;
};

// The input's bytes: a named file mapped, standard input read whole.
struct InputBytes {
  // Set for a named file; empty for standard input.
  std::unique_ptr<MappedFile> mapped;
  // Holds standard input, read whole; unused when mapped is set.
  std::string read;
  // The span borrows from this object and is valid only while it lives and is not reset, which
  // strip relies on when it clears the input.
  metadata::Bytes bytes() const { return mapped ? mapped->bytes() : metadata::asBytes(read); }
};

// An empty FILE or "-" reads standard input into memory through the invocation; any other path is
// mapped. Errors are returned as they came.
Result<InputBytes> inputBytes(Invocation& call) {
  const std::string& path = call.positional("FILE");
  InputBytes input;
  if (path.empty() || path == "-") {
    auto text = call.readInput(path);
    if (!text) return text.error();
    input.read = std::move(text.value());
    return input;
  }
  auto mapped = MappedFile::open(path);
  if (!mapped) return mapped.error();
  input.mapped = std::move(mapped.value());
  return input;
}

// Walks the input with the non-cleaning options, then writes either the whole inspection as one
// JSON line or the tab-separated finding lines; an unsupported format fails here through
// inspectImage, and a failed write gives kExitFailure.
int list(Invocation& call) {
  auto input = inputBytes(call);
  if (!input) return call.failure(input.error());
  auto inspection = image_metadata::inspectImage(input.value().bytes(), optionsOf(call, false));
  if (!inspection) return call.failure(inspection.error());
  if (call.flag("--json"))
    return call.write(image_metadata::inspectionJson(inspection.value()) + "\n") ? kExitOk : kExitFailure;
  return call.write(metadata::findingsLines(inspection.value().findings)) ? kExitOk : kExitFailure;
}

// Detection only, with no walk, so any file, supported or not, gets a word such as gif or unknown.
int format(Invocation& call) {
  auto input = inputBytes(call);
  if (!input) return call.failure(input.error());
  return call.write(std::string(image_metadata::detectImageFormat(input.value().bytes())) + "\n") ? kExitOk
                                                                                                  : kExitFailure;
}

// Reads no file: the name is derived from the two arguments alone.
int name(Invocation& call) {
  return call.write(image_metadata::cleanFileName(call.positional("NAME"), call.positional("FORMAT")) + "\n")
             ? kExitOk
             : kExitFailure;
}

// Writes every byte of `data` to `descriptor`, through short writes and signals.
bool writeAll(int descriptor, metadata::Bytes data) {
  // A short write advances the span by the count written, e.g. 10 of 4096 bytes leaves 4086 to
  // send; EINTR retries without advancing; zero or any other error stops with false.
  while (!data.empty()) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data = data.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Two paths name the same file when device and inode match, which catches hard links and different
// spellings of one path; an output that does not exist yet fails stat and counts as different.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// The clean copy goes straight from the mapped input to the output, piece by piece,
// and is then read back and checked. Writing over the input itself would truncate
// the file under its own mapping, so that case builds the copy in memory first.
int strip(Invocation& call) {
  // -o is required; without it the verb reports usage before any input is read.
  const auto path = call.option("-o");
  if (!path) return call.usage("strip needs -o OUT");
  auto input = inputBytes(call);
  if (!input) return call.failure(input.error());
  const metadata::Bytes bytes = input.value().bytes();
  const Options options = optionsOf(call, true);
  const Error cannotWrite = makeError("Cannot write " + *path + ".");

  // Only a mapped input can be the output, so standard input never takes this path. cleanImage
  // builds and checks the whole copy in memory before the ofstream truncates the file.
  if (input.value().mapped && sameFile(call.positional("FILE"), *path)) {
    auto cleaned = image_metadata::cleanImage(bytes, options);
    if (!cleaned) return call.failure(cleaned.error());
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(cleaned.value().bytes.data(), static_cast<std::streamsize>(cleaned.value().bytes.size()));
    out.close();
    return out ? kExitOk : call.failure(cannotWrite);
  }

  // Any other output gets a plan: ranges of the mapped input and newly made bytes, streamed to the
  // output without ever assembling the whole copy.
  auto plan = image_metadata::planCleanImage(bytes, options);
  if (!plan) return call.failure(plan.error());
  // O_TRUNC replaces an existing file; the 0666 mode is narrowed by the process umask.
  const int descriptor = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return call.failure(cannotWrite);
  // forEach stops at the first piece whose write fails.
  bool written = plan.value().pieces.forEach(bytes, [&](metadata::Bytes piece) { return writeAll(descriptor, piece); });
  // close is checked as well, since a delayed write error can surface there; any failure removes
  // the partial output.
  written = ::close(descriptor) == 0 && written;
  if (!written) {
    ::unlink(path->c_str());
    return call.failure(cannotWrite);
  }
  // Dropping the input unmaps it (or frees the standard input copy); bytes now points at nothing
  // and is not used again.
  input.value() = {};  // the input's pages are no longer needed while the output is read back
  // The written file is mapped back and walked with the same format and options; a copy that no
  // longer detects as that format or fails its walk is deleted.
  auto output = MappedFile::open(*path);
  if (!output) return call.failure(output.error());
  auto checked = image_metadata::checkCleanImage(output.value()->bytes(), plan.value().format, options);
  if (!checked) {
    ::unlink(path->c_str());
    return call.failure(checked.error());
  }
  return kExitOk;
}

// Registers "image-meta", also reachable as "image-metadata", with four verbs, each with its help
// text, options, positional arguments and handler.
const Tool tool{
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
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
