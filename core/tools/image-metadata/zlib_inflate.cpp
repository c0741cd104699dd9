/*
 * Inflates a zlib stream with zlib into a string, growing the output 64 KiB at a time. The output
 * is capped at one byte past the caller's limit, so an overlong stream is caught. A damaged
 * stream, one cut short, or one whose output exceeds the limit gives std::nullopt.
 */
#include "core/tools/image-metadata/zlib_inflate.h"

#include <zlib.h>

namespace brambix::image_metadata {

std::optional<std::string> zlibInflate(Bytes data, std::size_t limit) {
  z_stream stream{};
  // The zero-initialised stream leaves the allocator fields null, so zlib uses its defaults.
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  std::string out;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK) {
    // Once the output reaches limit + 1, stop reading; the size check below then rejects it.
    if (out.size() >= limit + 1) break;
    const std::size_t had = out.size();
    // With limit 10, room is min(65536, 11) = 11. If inflate fills all 11 bytes, the loop stops
    // and 11 > 10 returns nothing.
    const std::size_t room = std::min<std::size_t>(64 * 1024, limit + 1 - had);
    out.resize(had + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + had);
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    // The string is shrunk back to what inflate actually wrote.
    out.resize(had + room - stream.avail_out);
    // Z_BUF_ERROR with no input left means the stream ended early. status stays short of
    // Z_STREAM_END, so the call returns nothing.
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || out.size() > limit) return std::nullopt;
  return out;
}

}  // namespace brambix::image_metadata
