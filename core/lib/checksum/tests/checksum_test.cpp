/*
 * Checks the CRC presets against known values and against the byte table, the hex reader's pairs
 * and errors, and Luhn digits, including the exact messages returned for bad input.
 */
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/checksum/crc.h"
#include "core/lib/checksum/hex_bytes.h"
#include "core/lib/checksum/luhn.h"

namespace brambix::checksum {
namespace {

// Views the characters of a string as bytes without copying, so the text must outlive the span.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Crc, PresetsGiveTheirCheckValuesAndTheEmptyInputsValue) {
  struct Case {
    std::string_view preset, check, empty;
  };
  const std::vector<Case> cases = {
      {"CRC-8/SMBUS", "F4", "00"},
      {"CRC-16/ARC", "BB3D", "0000"},
      {"CRC-16/MODBUS", "4B37", "FFFF"},
      {"CRC-16/CCITT-FALSE", "29B1", "FFFF"},
      {"CRC-32/ISO-HDLC", "CBF43926", "00000000"},
      {"CRC-32C", "E3069283", "00000000"},
  };
  // Checked first so that indexing cases by preset position stays in range; the presets must come
  // in this order.
  ASSERT_EQ(crcPresets().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CrcPreset& preset = crcPresets()[i];
    EXPECT_EQ(preset.name, cases[i].preset);
    // "123456789" is the customary CRC check input.
    EXPECT_EQ(crcHex(preset, bytesOf("123456789")), cases[i].check) << preset.name;
    EXPECT_EQ(crcHex(preset, {}), cases[i].empty) << preset.name;
  }
}

TEST(Crc, FastPathsMatchTheByteTableInAnyPieces) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> data(40099);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
  for (const CrcPreset& preset : crcPresets()) {
    // Lengths of 15, 16 and 33 bytes sit at and around 16-byte block edges; 40099 is 3 past a
    // multiple of 16, which leaves a tail.
    for (const std::size_t length : {std::size_t{15}, std::size_t{16}, std::size_t{33}, data.size()}) {
      const std::span<const std::uint8_t> part(data.data(), length);
      Crc pieces(preset);
      // Feeds 7-byte pieces so that blocks straddle calls; for length 15 the pieces are 7, 7 and
      // 1, with the min clamping the last one.
      for (std::size_t at = 0; at < length; at += 7)
        pieces.update(part.subspan(at, std::min<std::size_t>(7, length - at)));
      EXPECT_EQ(pieces.value(), crcByteTable(preset, part)) << preset.name << " " << length;
      EXPECT_EQ(crcHex(preset, part), crcValueHex(preset, crcByteTable(preset, part)));
    }
  }
}

TEST(Crc, PresetNamesAreFoundInAnyCase) {
  ASSERT_NE(findCrcPreset("crc-32c"), nullptr);
  EXPECT_EQ(findCrcPreset("crc-32c")->name, "CRC-32C");
  EXPECT_EQ(findCrcPreset("Crc-16/Modbus")->name, "CRC-16/MODBUS");
  // Only a full preset name matches, so "CRC-32" alone finds nothing.
  EXPECT_EQ(findCrcPreset("CRC-32"), nullptr);
  EXPECT_EQ(findCrcPreset(kDefaultCrcPreset)->width, 32);
}

TEST(HexBytes, ReadsPairsOfEitherCaseAroundAnyWhiteSpace) {
  EXPECT_EQ(readHexBytes(u"31 32 33").value(), (std::vector<std::uint8_t>{0x31, 0x32, 0x33}));
  EXPECT_EQ(readHexBytes(u"de AD\tbe\u00A0EF\n").value(), (std::vector<std::uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
  // White space may split a pair, so "d e" gives the single byte 0xDE.
  EXPECT_EQ(readHexBytes(u"d e").value(), (std::vector<std::uint8_t>{0xDE}));
  EXPECT_TRUE(readHexBytes(u" \n").value().empty());
  for (const std::u16string_view bad : {u"313", u"3g", u"0x31", u"\uFF11\uFF11", u"31,32"}) {
    const auto result = readHexBytes(bad);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, kHexPairsMessage);
  }
}

TEST(Luhn, AppendsAndValidatesCheckDigits) {
  EXPECT_EQ(luhnCheckDigit("7992739871").value(), '3');
  EXPECT_EQ(luhnCheckDigit("0").value(), '0');
  // Worked: "1" is doubled to 2, and (10 - 2) % 10 gives '8'.
  EXPECT_EQ(luhnCheckDigit("1").value(), '8');
  EXPECT_TRUE(luhnValid("79927398713").value());
  EXPECT_FALSE(luhnValid("79927398710").value());
  // All zeros sum to 0, whose check digit is '0', so the number is valid.
  EXPECT_TRUE(luhnValid("0000000000000000").value());
  EXPECT_EQ(luhnCheckDigit("7992 7398 71").error().message, kLuhnDigitsOnly);
  EXPECT_EQ(luhnCheckDigit("12a").error().message, kLuhnDigitsOnly);
  // Too short, white space inside or after, and bytes that are not ASCII digits all give one
  // message, which differs from luhnCheckDigit's.
  for (const std::string_view bad : {"", "7", "7992 7398 713", "79927398713 ", "\xD9\xA1\xD9\xA2"})
    EXPECT_EQ(luhnValid(bad).error().message, kLuhnTwoDigits) << bad;
}

}  // namespace
}  // namespace brambix::checksum
