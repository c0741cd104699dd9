/*
 * Unpacks a gzip tar archive into a destination folder with libarchive. Each entry is vetted
 * before anything is written. Names are normalised by safeEntryPath, hard link targets are moved
 * under the destination the same way, and symlink targets must pass isSafeLinkTarget. Any other
 * entry type is refused. The first problem ends the unpack with a message. Success returns
 * nullopt. The reader and writer are freed by their deleters on every return.
 */
#include "host/update/archive_unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <memory>

namespace brambix::host::update {
namespace {

struct ReaderDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterDeleter {
  void operator()(archive* a) const { archive_write_free(a); }
};

// archive_error_string can return null, which is replaced with a fixed phrase.
std::string unreadable(archive* a) {
  const char* detail = archive_error_string(a);
  return std::string("The update archive could not be unpacked: ") + (detail ? detail : "unknown error");
}

std::string unsafe(std::string_view name) { return "The update archive holds an unsafe path: " + std::string(name); }

}  // namespace

// Splits on '/' and rebuilds the path from its parts. Leading "." parts are dropped, and an empty
// part is refused unless it is the last. For example, "./lib/x.so" gives "lib/x.so" and "./" gives
// the empty root. "lib/./x" and "lib//x" are refused.
std::optional<std::string> safeEntryPath(std::string_view name) {
  if (name.empty() || name.front() == '/') return std::nullopt;
  std::string out;
  while (!name.empty()) {
    const std::size_t end = name.find('/');
    const std::string_view part = name.substr(0, end);
    name = end == std::string_view::npos ? std::string_view() : name.substr(end + 1);
    // Only while nothing has been kept yet, so "./x" passes but "lib/./x" does not.
    if (part == "." && out.empty()) continue;  // a leading "./"
    if (part.empty()) {
      if (name.empty()) break;  // a trailing "/"
      return std::nullopt;
    }
    if (part == "." || part == "..") return std::nullopt;
    if (!out.empty()) out.push_back('/');
    out.append(part);
  }
  return out;
}

// Refuses empty or absolute targets and any ".." part. "." and inner empty parts pass.
bool isSafeLinkTarget(std::string_view target) {
  if (target.empty() || target.front() == '/') return false;
  while (!target.empty()) {
    const std::size_t end = target.find('/');
    if (target.substr(0, end) == "..") return false;
    if (end == std::string_view::npos) break;
    target.remove_prefix(end + 1);
  }
  return true;
}

std::optional<std::string> unpackArchive(const std::string& archivePath, const std::string& destination) {
  std::unique_ptr<archive, ReaderDeleter> reader(archive_read_new());
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  // Reads in 64 KiB blocks.
  if (archive_read_open_filename(reader.get(), archivePath.c_str(), 1 << 16) != ARCHIVE_OK) {
    return unreadable(reader.get());
  }
  std::unique_ptr<archive, WriterDeleter> writer(archive_write_disk_new());
  // Our own checks come first; these are a second line behind them.
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_NO_OVERWRITE);
  // Guarantees exactly one slash between the destination and each entry path.
  const std::string root = destination.back() == '/' ? destination : destination + "/";

  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // Warnings are tolerated. Any other status ends the unpack.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return unreadable(reader.get());

    const char* rawName = archive_entry_pathname(entry);
    // A missing name becomes empty and is refused as unsafe.
    const std::string name = rawName ? rawName : "";
    const auto path = safeEntryPath(name);
    if (!path) return unsafe(name);
    const mode_t type = archive_entry_filetype(entry);
    // Because no header is written for the root, the archive's mode and times for it are not
    // applied.
    if (path->empty()) continue;  // the root folder itself is the destination

    if (const char* hardlink = archive_entry_hardlink(entry)) {
      const auto target = safeEntryPath(hardlink);
      if (!target || target->empty()) return unsafe(name);
      // Points the link at the same destination path its target entry was written to, after the
      // same normalisation.
      archive_entry_copy_hardlink(entry, (root + *target).c_str());
    } else if (type == AE_IFLNK) {
      const char* target = archive_entry_symlink(entry);
      // The target is checked, not rewritten, so it stays relative to the link's own folder.
      if (!target || !isSafeLinkTarget(target)) return unsafe(name);
    } else if (type != AE_IFREG && type != AE_IFDIR) {
      return "The update archive holds an entry that is not a file, folder or link: " + name;
    }
    archive_entry_copy_pathname(entry, (root + *path).c_str());
    // Masks off the setuid, setgid and sticky bits. 0755 stays 0755.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);

    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) return unreadable(writer.get());
    // Only entries with content are copied. Data is copied block by block with its offset.
    if (archive_entry_size(entry) > 0) {
      const void* block = nullptr;
      std::size_t size = 0;
      la_int64_t offset = 0;
      for (;;) {
        const int read = archive_read_data_block(reader.get(), &block, &size, &offset);
        if (read == ARCHIVE_EOF) break;
        if (read != ARCHIVE_OK) return unreadable(reader.get());
        if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK) {
          return unreadable(writer.get());
        }
      }
    }
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) return unreadable(writer.get());
  }
  // Errors reported only when the writer closes still fail the unpack.
  if (archive_write_close(writer.get()) != ARCHIVE_OK) return unreadable(writer.get());
  return std::nullopt;
}

}  // namespace brambix::host::update
