#include "core/tools/compression/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace brambix::compression {
namespace {

// zlib's window bits select the wrapper: +16 for GZIP, negative for none.
int windowBits(Format format) {
  switch (format) {
    case Format::gzip: return MAX_WBITS + 16;
    case Format::zlib: return MAX_WBITS;
    case Format::raw: break;
  }
  return -MAX_WBITS;
}

constexpr std::size_t kChunk = 256 * 1024;

// zlib counts in 32-bit units: feed a huge input in slices.
void feed(z_stream& stream, const std::uint8_t*& next, const std::uint8_t* end) {
  if (stream.avail_in != 0 || next == end) return;
  const auto take = static_cast<uInt>(std::min<std::size_t>(end - next, UINT_MAX));
  stream.next_in = const_cast<Bytef*>(next);  // zlib's API is not const-correct
  stream.avail_in = take;
  next += take;
}

// A GZIP member ends with its output size modulo 2^32: room for that much (never past the
// limit, since the trailer is the sender's word) spares the output's regrowth copies.
std::size_t expectedOutput(std::span<const std::uint8_t> input, Format format, std::size_t limit) {
  if (format != Format::gzip || input.size() < 18) return 0;
  const auto* tail = input.data() + input.size() - 4;
  const std::size_t size = tail[0] | (tail[1] << 8) | (tail[2] << 16) | (static_cast<std::size_t>(tail[3]) << 24);
  return std::min(size, limit) + kChunk;
}

}  // namespace

Inflated inflateLimited(std::span<const std::uint8_t> input, Format format, std::size_t limit) {
  Inflated result;
  z_stream stream{};
  if (inflateInit2(&stream, windowBits(format)) != Z_OK) {
    result.error = InflateError::corrupt;
    return result;
  }
  result.bytes.reserve(expectedOutput(input, format, limit));
  const std::uint8_t* next = input.data();
  const std::uint8_t* end = input.data() + input.size();
  int status = Z_OK;
  while (status == Z_OK) {
    feed(stream, next, end);
    const std::size_t before = result.bytes.size();
    result.bytes.resize(before + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(result.bytes.data() + before);
    stream.avail_out = kChunk;
    status = inflate(&stream, Z_NO_FLUSH);
    result.bytes.resize(before + kChunk - stream.avail_out);
    if (result.bytes.size() > limit) {
      result.error = InflateError::tooLarge;
      break;
    }
    // No progress with all input used means the stream was cut short.
    if (status == Z_BUF_ERROR && stream.avail_in == 0 && next == end) break;
    if (status == Z_BUF_ERROR) status = Z_OK;
  }
  const bool trailing = stream.avail_in != 0 || next != end;
  inflateEnd(&stream);
  if (result.error == InflateError::none && (status != Z_STREAM_END || trailing)) result.error = InflateError::corrupt;
  if (result.error != InflateError::none) result.bytes.clear();
  return result;
}

std::string deflateBytes(std::span<const std::uint8_t> input, Format format) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY);
  std::string out;
  const std::uint8_t* next = input.data();
  const std::uint8_t* end = input.data() + input.size();
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    feed(stream, next, end);
    const std::size_t before = out.size();
    out.resize(before + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = kChunk;
    status = deflate(&stream, next == end && stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    out.resize(before + kChunk - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

}  // namespace brambix::compression
