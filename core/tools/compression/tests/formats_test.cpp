/*
 * Table-driven tests for the two GZIP header readers. detectFormat sorts leading bytes into GZIP,
 * zlib or the raw fallback. gzipOriginalName pulls the stored file name out of a GZIP header.
 * gzipHeader and ascii build the inputs for the second test: a ten-byte GZIP header followed by
 * whatever optional fields a case needs.
 */
#include "core/tools/compression/formats.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brambix::compression {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CompressionFormats, DetectsByHeaderWithZlibCheckBits) {
  struct Case {
    Bytes bytes;
    Format format;
  };
  // A zlib pair counts only when three rules hold: the low nibble of the first byte is 8, its high
  // nibble is at most 7, and the two bytes read as one big-endian number are divisible by 31. For
  // example 0x789c is 30876 = 31 * 996, while 0x789d is one more and fails.
  for (const Case& c : {
           Case{{0x1f, 0x8b, 0x08}, Format::gzip},
           Case{{0x78, 0x9c}, Format::zlib},
           Case{{0x78, 0x01}, Format::zlib},
           Case{{0x78, 0xda}, Format::zlib},
           Case{{0x08, 0x1d}, Format::zlib},  // smallest window: 0x081d = 31 * 67
           Case{{0x78, 0x9d}, Format::raw},   // check bits wrong
           Case{{0x88, 0x98}, Format::raw},   // window above 32 KB, though 0x8898 = 31 * 1128
           Case{{0x79, 0x9c}, Format::raw},   // method not deflate
           Case{{0x1f}, Format::raw},
           Case{{}, Format::raw},
           Case{{0xcb, 0x48, 0xcd}, Format::raw},
       }) {
    // On failure the first byte prints in hex, or -1 for the empty case.
    EXPECT_EQ(detectFormat(c.bytes), c.format) << std::hex << (c.bytes.empty() ? -1 : int{c.bytes[0]});
  }
}

Bytes gzipHeader(std::uint8_t flags, const Bytes& rest) {
  // Magic bytes, the deflate method, the flag byte under test, four zero time bytes, the
  // extra-flags byte and the OS byte make ten bytes in all, so rest starts where the optional
  // fields begin.
  Bytes bytes = {0x1f, 0x8b, 0x08, flags, 0, 0, 0, 0, 0, 3};
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

Bytes ascii(const std::string& text, bool terminated = true) {
  Bytes bytes(text.begin(), text.end());
  if (terminated) bytes.push_back(0);
  return bytes;
}

TEST(CompressionFormats, ReadsTheOriginalName) {
  // An extra field is a little-endian two-byte length, here 3, followed by that many bytes. Flag
  // 0x04 announces it and 0x08 announces the name after it, so 0x0c means both.
  Bytes extra = {3, 0, 'a', 'b', 'c'};
  Bytes withExtra = extra;
  const Bytes name = ascii("report.csv");
  withExtra.insert(withExtra.end(), name.begin(), name.end());
  struct Case {
    Bytes bytes;
    std::optional<std::string> name;
  };
  for (const Case& c : {
           // Directory parts before either kind of slash are dropped. The Latin-1 byte 0xe9 is
           // expected back in its two-byte UTF-8 form. An empty name, or one left empty after the
           // last slash, gives no name.
           Case{gzipHeader(0x08, ascii("report.csv")), "report.csv"},
           Case{gzipHeader(0x0c, withExtra), "report.csv"},
           Case{gzipHeader(0x08, ascii("/var/tmp/a.txt")), "a.txt"},
           Case{gzipHeader(0x08, ascii("C:\\Users\\me\\b.log")), "b.log"},
           Case{gzipHeader(0x08, {'c', 'a', 'f', 0xe9, 0}), "caf\xc3\xa9"},  // Latin-1
           Case{gzipHeader(0x08, ascii("")), std::nullopt},
           Case{gzipHeader(0x08, ascii("dir/")), std::nullopt},
           Case{gzipHeader(0x00, ascii("report.csv")), std::nullopt},   // flag clear
           Case{gzipHeader(0x08, ascii("cut", false)), std::nullopt},   // no terminator
           Case{gzipHeader(0x0c, {0xff, 0xff, 'a', 0}), std::nullopt},  // extra field past the end
           Case{gzipHeader(0x0c, {}), std::nullopt},                    // XLEN missing
           Case{{0x1f, 0x8b, 0x08, 0x08}, std::nullopt},                // header cut off
           Case{{0x78, 0x9c, 0x08, 0x08, 0, 0, 0, 0, 0, 3, 'x', 0}, std::nullopt},
       }) {
    EXPECT_EQ(gzipOriginalName(c.bytes), c.name) << c.bytes.size();
  }
}

}  // namespace
}  // namespace brambix::compression
