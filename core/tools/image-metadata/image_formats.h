// The three walkers: each reads its format's blocks into findings and builds the
// clean copy from the blocks it keeps.
#pragma once

#include <string>

#include "core/tools/image-metadata/image_metadata.h"

namespace brambix::image_metadata {

// The clean copy as pieces: ranges of the input and bytes made here, so that an
// inspection that needs no copy makes none.
class CleanPieces {
 public:
  void keep(std::size_t offset, std::size_t length) { pieces_.push_back({offset, length, {}}); }
  void insert(std::string bytes) { pieces_.push_back({0, 0, std::move(bytes)}); }
  std::string assemble(Bytes input) const;

 private:
  struct Piece {
    std::size_t offset;
    std::size_t length;
    std::string made;
  };
  std::vector<Piece> pieces_;
};

struct Walked {
  metadata::FindingCollector collector;
  CleanPieces clean;
};

Result<Walked> walkJpeg(Bytes bytes, const Options& options);
Result<Walked> walkPng(Bytes bytes, const Options& options);
Result<Walked> walkWebp(Bytes bytes, const Options& options);

}  // namespace brambix::image_metadata
