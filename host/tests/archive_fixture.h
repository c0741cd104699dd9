// Writes small .tar.gz archives for the update tests, entry by entry, so an
// archive can hold what no well-behaved packer would write.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace brambix::host::testing {

// One archive member as the tests describe it; writeTarGz turns it into a tar header and, for
// files only, data.
struct TarEntry {
  enum class Type { File, Folder, Symlink, Hardlink, Fifo } type = Type::File;
  std::string name;
  // Symlink and Hardlink entries put their target here, not data; Folder and Fifo entries ignore
  // it.
  std::string content;  // a file's bytes, or a link's target
  // Permission bits only; the file type comes from the Type field.
  int mode = 0644;
};

inline TarEntry file(std::string name, std::string content, int mode = 0644) {
  return {TarEntry::Type::File, std::move(name), std::move(content), mode};
}
// Folders get 0755 so that extracting them yields directories that can be entered.
inline TarEntry folder(std::string name) { return {TarEntry::Type::Folder, std::move(name), {}, 0755}; }
inline TarEntry symlink(std::string name, std::string target) {
  return {TarEntry::Type::Symlink, std::move(name), std::move(target), 0777};
}
// A hard link is written as a regular-file header that names another member as its target; it has
// no size and no data.
inline TarEntry hardlink(std::string name, std::string target) {
  return {TarEntry::Type::Hardlink, std::move(name), std::move(target), 0644};
}

// Writes a gzip-compressed tar in the pax restricted format to `path`, one header per entry in the
// order given, so tests control the order and the odd members exactly.
inline void writeTarGz(const std::string& path, const std::vector<TarEntry>& entries) {
  archive* out = archive_write_new();
  archive_write_add_filter_gzip(out);
  archive_write_set_format_pax_restricted(out);
  archive_write_open_filename(out, path.c_str());
  for (const TarEntry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_perm(entry, e.mode);
    switch (e.type) {
      case TarEntry::Type::File:
        archive_entry_set_filetype(entry, AE_IFREG);
        // The size must be in the header before the data is written, because the archive writer
        // accepts only as many data bytes as the header declares.
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
        break;
      case TarEntry::Type::Folder: archive_entry_set_filetype(entry, AE_IFDIR); break;
      case TarEntry::Type::Symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, e.content.c_str());
        break;
      case TarEntry::Type::Hardlink:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, e.content.c_str());
        break;
      // No helper builds a Fifo entry; tests create it directly and it gets a header with no data.
      case TarEntry::Type::Fifo: archive_entry_set_filetype(entry, AE_IFIFO); break;
    }
    archive_write_header(out, entry);
    // Only regular files carry bytes; link targets travel in the header alone.
    if (e.type == TarEntry::Type::File) archive_write_data(out, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  // Closing finishes the gzip stream and writes the tar trailer; without it the file on disk would
  // be truncated.
  archive_write_close(out);
  archive_write_free(out);
}

}  // namespace brambix::host::testing
