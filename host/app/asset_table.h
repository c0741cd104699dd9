// The interface's files, embedded in the executable, looked up the way a
// single-page interface needs: every path without a file of its own gets the
// entry page.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"
#include "host/app/asset_blob.h"

namespace brambix::host {

class AssetTable {
 public:
  static Result<AssetTable> fromBlob(std::span<const unsigned char> blob);

  size_t size() const { return assets_.size(); }

  // The table path that answers a request (a URI or a path), first hit wins:
  // the path itself ("/" and "" mean "/index.html"), the path + ".html", the
  // path + "/index.html", then "/index.html". Empty when even the entry page is
  // missing.
  std::string_view resolve(std::string_view request) const;

  // The decompressed bytes of a table path; an error when it is not in the
  // table or its stream does not decode to the recorded size.
  Result<std::string> read(std::string_view path) const;

 private:
  bool contains(std::string_view path) const { return assets_.find(path) != assets_.end(); }
  std::map<std::string, BlobRecord, std::less<>> assets_;
};

}  // namespace brambix::host
