// The shared byte codecs: RFC 4648 vectors, the decoders' validation and messages,
// and the piecewise use the command line makes of them.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/codec/base32.h"
#include "core/lib/codec/base64.h"
#include "core/lib/codec/data_url.h"
#include "core/lib/codec/hex.h"
#include "core/lib/codec/mime.h"
#include "core/lib/tests/twin_table.h"
#include "core/lib/text/utf16.h"

namespace brambix::codec {
namespace {

// Byte vectors and strings convert one char to one byte, so the tables can use string literals for
// raw bytes.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// "ok:<bytes>" or "error:<message>", so a table can hold either outcome.
std::string outcome(const Result<std::vector<std::uint8_t>>& result) {
  return result ? "ok:" + textOf(result.value()) : "error:" + result.error().message;
}

// Both overloads feed the same outcome format, so each table row checks the UTF-8 and the UTF-16
// decoders against one expectation.
std::string decode64(std::string_view utf8) { return outcome(decodeBase64(utf8)); }
std::string decode64(std::u16string_view text) { return outcome(decodeBase64(text)); }

TEST(Base64, EncodesTheRfcVectorsInBothAlphabets) {
  struct Case {
    const char* bytes;
    const char* standard;
    const char* urlSafe;
  };
  // Each row pairs padded standard output with unpadded URL-safe output, as "f" gives "Zg==" and
  // "Zg". The last row's bytes produce the two characters in which the alphabets differ.
  for (const Case& c :
       {Case{"", "", ""}, Case{"f", "Zg==", "Zg"}, Case{"fo", "Zm8=", "Zm8"}, Case{"foo", "Zm9v", "Zm9v"},
        Case{"foob", "Zm9vYg==", "Zm9vYg"}, Case{"fooba", "Zm9vYmE=", "Zm9vYmE"},
        Case{"foobar", "Zm9vYmFy", "Zm9vYmFy"}, Case{"\xc3\xa9", "w6k=", "w6k"}, Case{"?\?>", "Pz8+", "Pz8-"},
        Case{"?", "Pw==", "Pw"}, Case{"\xfb\xff\xbf", "+/+/", "-_-_"}}) {
    EXPECT_EQ(encodeBase64(bytesOf(c.bytes), false), c.standard) << c.bytes;
    EXPECT_EQ(encodeBase64(bytesOf(c.bytes), true), c.urlSafe) << c.bytes;
    // With urlSafe set the length counts no padding: one byte gives 2, not 4.
    EXPECT_EQ(base64EncodedLength(std::string_view(c.bytes).size(), true), std::string_view(c.urlSafe).size());
  }
}

TEST(Base64, EncodingInSlicesOfThreeGivesTheWholeText) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> bytes(1000);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  for (const bool urlSafe : {false, true}) {
    // The output is sized once for the whole input. Each call returns the end of what it wrote,
    // and the next call starts there.
    std::string pieces(base64EncodedLength(bytes.size(), urlSafe), '\0');
    char* out = pieces.data();
    // 99 is a multiple of three, so only the last slice can leave a partial group. 1000 = 10 × 99
    // + 10, so that slice is 10 bytes.
    for (std::size_t at = 0; at < bytes.size(); at += 99)
      out = encodeBase64Into(std::span(bytes).subspan(at, std::min<std::size_t>(99, bytes.size() - at)), urlSafe, out);
    // The final pointer must land exactly at the end, proving the predicted length equals what was
    // written.
    EXPECT_EQ(out, pieces.data() + pieces.size());
    EXPECT_EQ(pieces, encodeBase64(bytes, urlSafe));
  }
}

TEST(Base64, DecodesWhatItAcceptsAndNamesWhatItRefuses) {
  const std::string empty = "error:Please enter Base64 to decode.";
  const std::string format = "error:Invalid Base64 format";
  struct Case {
    const char* input;  // UTF-8
    std::string want;
  };
  for (const Case& c : {
           // Unpadded input decodes the same as padded.
           Case{"SGVsbG8", "ok:Hello"},
           Case{"SGVsbG8=", "ok:Hello"},
           Case{"SGVs bG8=", "ok:Hello"},
           Case{"\tSG\r\nVs\vbG8\f=\xc2\xa0\xe3\x80\x80\xef\xbb\xbf", "ok:Hello"},  // the JavaScript whitespace set
           Case{"SGVsbG8= =", "ok:Hello"},                                          // padding split by a space
           Case{"QUJD==", "ok:ABC"},                                                // padding beyond what is needed
           Case{"QR==", "ok:A"},                                                    // spare bits are ignored
           Case{"-_-_", "ok:\xfb\xff\xbf"},
           Case{"+/+/", "ok:\xfb\xff\xbf"},
           Case{"+_-/", "ok:\xfb\xff\xbf"},  // the two alphabets mixed
           Case{"==", "ok:"},
           Case{"", empty},
           Case{" \n\t\xe2\x80\xa8", empty},
           Case{"QUJDR", format},       // one character left over
           Case{"SG=VsbG8", format},    // "=" inside the data
           Case{"SGVsbG8===", format},  // three "="
           Case{"SGVsbG8*", format},
           Case{"SGVs\xc3\xa9", format},  // a letter outside the alphabet
           Case{"SGVs\xe2\x80", format},  // a whitespace sequence cut short
           Case{"SGVs\xc2\x41", format},  // a malformed sequence
       }) {
    // Every row goes through both the UTF-8 and the UTF-16 decoder, which must agree on the bytes
    // or on the message.
    EXPECT_EQ(decode64(std::string_view(c.input)), c.want) << c.input;
    EXPECT_EQ(decode64(std::u16string_view(text::utf8ToUtf16(c.input))), c.want) << c.input;
  }
  // Whitespace is the JavaScript set: U+0085 and U+180E are not in it.
  EXPECT_EQ(decode64(std::u16string_view(u"SGVs\u0085bG8=")), format);
  EXPECT_EQ(decode64(std::u16string_view(u"SGVs\u180EbG8=")), format);
  // U+2007 is in the set and is skipped like a space.
  EXPECT_EQ(decode64(std::u16string_view(u"SGVs\u2007bG8=")), "ok:Hello");
  EXPECT_EQ(decode64(std::u16string_view(u"SGVs\xD800")), format);  // a lone surrogate
}

TEST(Base64, DecodingInPiecesOfAnySizeGivesTheSameBytes) {
  // Multi-byte whitespace sits between the groups, and a space sits inside the padding, so piece
  // sizes 1 to 7 split these at many offsets.
  const std::string input =
      "  SGVs\xe3\x80\x80 bG8s\xc2\xa0IHdv\xe2\x80\xa9"
      "cmxk IQ= \xef\xbb\xbf";
  const std::string whole = decode64(std::string_view(input));
  ASSERT_EQ(whole, "ok:Hello, world!");
  for (std::size_t size = 1; size <= 7; ++size) {
    Base64Decoder decoder;
    std::string bytes;
    // maxDecodedLength(size) bounds what one feed of size characters can write, so one buffer
    // serves every feed and finish.
    std::vector<std::uint8_t> out(Base64Decoder::maxDecodedLength(size));
    for (std::size_t at = 0; at < input.size(); at += size) {
      auto written = decoder.feed(std::string_view(input).substr(at, size), out.data());
      ASSERT_TRUE(written) << size;
      bytes.append(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written.value()));
    }
    // finish may write further bytes and returns their count, which must be appended; the decode
    // is only complete after it.
    auto last = decoder.finish(out.data());
    ASSERT_TRUE(last) << size;
    bytes.append(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(last.value()));
    EXPECT_EQ("ok:" + bytes, whole) << size;
  }
}

TEST(Base64, RoundTripsEveryLengthAndByte) {
  std::mt19937 random(11);
  for (std::size_t length = 1; length < 70; ++length) {  // empty text is refused, not decoded
    std::vector<std::uint8_t> bytes(length);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    for (const bool urlSafe : {false, true}) {
      // Lengths 1 to 69 cover every remainder modulo 3 many times, in both alphabets.
      auto back = decodeBase64(std::string_view(encodeBase64(bytes, urlSafe)));
      ASSERT_TRUE(back) << length;
      EXPECT_EQ(back.value(), bytes) << length << urlSafe;
    }
  }
}

TEST(Base32, EncodesTheRfcVectors) {
  struct Case {
    const char* bytes;
    const char* standard;
    const char* hex;
  };
  for (const Case& c :
       {Case{"", "", ""}, Case{"f", "MY======", "CO======"}, Case{"fo", "MZXQ====", "CPNG===="},
        Case{"foo", "MZXW6===", "CPNMU==="}, Case{"foob", "MZXW6YQ=", "CPNMUOG="},
        Case{"fooba", "MZXW6YTB", "CPNMUOJ1"}, Case{"foobar", "MZXW6YTBOI======", "CPNMUOJ1E8======"}}) {
    const auto bytes = bytesOf(c.bytes);
    EXPECT_EQ(encodeBase32(bytes, Base32Alphabet::Standard, true), c.standard);
    EXPECT_EQ(encodeBase32(bytes, Base32Alphabet::Hex, true), c.hex);
    std::string unpadded = c.standard;
    // Cutting the trailing "=" from the padded form gives the unpadded expectation, as "MY======"
    // becomes "MY".
    unpadded.erase(unpadded.find_last_not_of('=') + 1);
    EXPECT_EQ(encodeBase32(bytes, Base32Alphabet::Standard, false), unpadded);
    // With padding off the length counts only data characters: one byte gives 2.
    EXPECT_EQ(base32EncodedLength(bytes.size(), false), unpadded.size());
    for (const auto alphabet : {Base32Alphabet::Standard, Base32Alphabet::Hex}) {
      if (bytes.empty()) continue;  // empty text is refused, not decoded
      auto back = decodeBase32(std::string_view(encodeBase32(bytes, alphabet, true)), alphabet);
      ASSERT_TRUE(back);
      EXPECT_EQ(back.value(), bytes);
    }
  }
}

TEST(Base32, DecodesWhatItAcceptsAndNamesWhatItRefuses) {
  // A last group of 1, 3 or 6 characters cannot come from whole bytes and gets this message, as
  // the rows M, MZX, MZXW6Y and MZXW6YTBO show.
  const std::string length = "error:Invalid Base32 length. Check for missing or extra characters.";
  struct Case {
    std::u16string input;
    Base32Alphabet alphabet;
    std::string want;
  };
  for (const Case& c : {
           // Lower case is accepted, and the unpadded form decodes like the padded one.
           Case{u"my", Base32Alphabet::Standard, "ok:f"},
           Case{u"MY======", Base32Alphabet::Standard, "ok:f"},
           Case{u" mzxw\u3000 6yq\n", Base32Alphabet::Standard, "ok:foob"},
           Case{u"MZXW6YTBOI", Base32Alphabet::Standard, "ok:foobar"},
           Case{u"co", Base32Alphabet::Hex, "ok:f"},
           Case{u"MZ", Base32Alphabet::Standard, "ok:f"},  // leftover bits dropped unchecked
           Case{u"====", Base32Alphabet::Standard, "ok:"},
           Case{u"", Base32Alphabet::Standard, "error:Please enter Base32 to decode."},
           Case{u" \u00a0\n", Base32Alphabet::Standard, "error:Please enter Base32 to decode."},
           Case{u"M1", Base32Alphabet::Standard, "error:Invalid Base32 character \"1\" at position 2."},
           Case{u"MY=A", Base32Alphabet::Standard, "error:Invalid Base32 character \"=\" at position 3."},
           Case{u"C O w", Base32Alphabet::Hex, "error:Invalid Base32 character \"w\" at position 3."},  // as typed
           Case{u"CO\U0001F600", Base32Alphabet::Hex, "error:Invalid Base32 character \"\U0001F600\" at position 3."},
           Case{u"MZ\u017F", Base32Alphabet::Standard, "error:Invalid Base32 character \"\u017F\" at position 3."},
           Case{u"M", Base32Alphabet::Standard, length},
           Case{u"MZX", Base32Alphabet::Standard, length},
           Case{u"MZXW6Y", Base32Alphabet::Standard, length},
           Case{u"MZXW6YTBO", Base32Alphabet::Standard, length},
       }) {
    // Positions count from 1 with whitespace skipped, so the w in "C O w" is third. A character
    // outside the BMP counts once and is quoted whole. An "=" followed by data is refused at its
    // own position.
    EXPECT_EQ(outcome(decodeBase32(std::u16string_view(c.input), c.alphabet)), c.want) << text::utf16ToUtf8(c.input);
  }
  // From UTF-8 (the command line) the message quotes the same character.
  EXPECT_EQ(outcome(decodeBase32(std::string_view("MY\xc3\xa9"), Base32Alphabet::Standard)),
            "error:Invalid Base32 character \"\xc3\xa9\" at position 3.");
}

TEST(DataUrl, FindsThePayloadAfterTheHeader) {
  struct Case {
    std::string_view head;
    bool complete;
    DataUrlStart::Kind kind;
    std::string type;
    std::size_t offset;
  };
  using K = DataUrlStart;
  for (const Case& c : {
           // The offset counts bytes of the given text. "data:text/plain;charset=utf-8;base64," is
           // 37 long, so the payload starts at 37. In the next row, 2 + 3 bytes of whitespace plus
           // a 22-byte header give 27, and the prefix is matched in any case.
           Case{"data:text/plain;charset=utf-8;base64,SGk=", true, K::DataUrl, "text/plain", 37},
           Case{" \n\xe3\x80\x80"
                "DATA:image/png;BASE64,iVBO",
                true, K::DataUrl, "image/png", 27},
           Case{"data:;base64,AA", true, K::DataUrl, "application/octet-stream", 13},
           Case{"data:text/plain;base64;base64,AA", true, K::DataUrl, "text/plain", 30},
           Case{"data:text/plain,SGk=", true, K::NotDataUrl, "", 0},  // not Base64
           Case{"data:text/plain;base64", true, K::NotDataUrl, "", 0},
           Case{"data:text/plain;base64", false, K::NeedMore, "", 0},
           Case{"  da", false, K::NeedMore, "", 0},
           Case{"  \xe3\x80", false, K::NeedMore, "", 0},
           Case{"SGVsbG8=", false, K::NotDataUrl, "", 0},
           Case{"dat", true, K::NotDataUrl, "", 0},
       }) {
    // complete says whether more text may follow. A header that could still grow answers NeedMore
    // while incomplete, and NotDataUrl once complete.
    const DataUrlStart start = readDataUrlStart(c.head, c.complete);
    EXPECT_EQ(start.kind, c.kind) << c.head;
    EXPECT_EQ(start.mimeType, c.type) << c.head;
    EXPECT_EQ(start.payloadOffset, c.offset) << c.head;
  }
  // An empty type falls back to application/octet-stream, matching the header with no type.
  EXPECT_EQ(dataUrlPrefix(""), "data:application/octet-stream;base64,");
  EXPECT_EQ(dataUrlPrefix("image/png"), "data:image/png;base64,");
}

// The Base64 view sniffs in TypeScript (ui/lib/base64/mime.ts) and runs the same table.
TEST(Mime, RecognisesTheSignaturesInOrder) {
  // Each row gives its bytes as hex pairs and a null type for no match, which sniffMimeType
  // reports as an empty string.
  testing::loadTwinTable("core/lib/codec/tests/mime_sniff.twin.json")
      .part("sniffs")
      .forEach([](const nlohmann::json& row) {
        const std::string hex = row["bytes"];
        std::string bytes;
        // The loop reads two hex digits at a time, and its bound ignores a trailing odd digit.
        for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
          bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
        EXPECT_EQ(sniffMimeType(bytesOf(bytes)), row["type"].is_null() ? "" : row["type"].get<std::string>());
      });
}

TEST(Hex, WritesTwoLowerCaseDigitsPerByte) {
  // The explicit length 4 keeps the leading zero byte, where a view built from a C string would
  // stop.
  EXPECT_EQ(encodeHex(bytesOf(std::string_view("\x00\x0f\xa0\xff", 4))), "000fa0ff");
  EXPECT_EQ(encodeHex({}), "");
}

}  // namespace
}  // namespace brambix::codec
