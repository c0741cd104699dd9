/*
 * Tests BigInt against rows of the shared engine table "bigint.json", which is loaded and iterated
 * by named part, with each row holding hexadecimal operands and the expected result as
 * `toString(16)` writes it. Direct checks follow for division signs, 64-bit edges, bits of
 * negative values, far shifts, the `fromDigits` size limit and big-endian byte round trips.
 */
#include "core/lib/bigint/bigint.h"

#include <gtest/gtest.h>

#include "core/lib/tests/engine_tables.h"

namespace brambix::bigint {
namespace {

// Table values are hexadecimal with an optional "-".
BigInt hex(const nlohmann::json& text) {
  // Every table value must be non-empty valid hexadecimal, because `front()` and the dereferenced
  // optional below have no fallback.
  std::string digits = text.get<std::string>();
  const bool negative = digits.front() == '-';
  if (negative) digits.erase(0, 1);
  // Parses the magnitude with no size limit, and the sign is applied afterwards, because
  // `fromDigits` accepts no sign.
  const BigInt magnitude = *BigInt::fromDigits(digits, 16);
  return negative ? -magnitude : magnitude;
}

testing::CaseTable table(const std::string& part) { return testing::loadEngineTable("bigint.json").part(part); }

template <class Op>
void checkBinary(const std::string& part, Op op) {
  table(part).forEach([&](const nlohmann::json& row) {
    // Compares text rather than values, so expected cells must use upper-case digits and a leading
    // "-", exactly as `toString` writes them.
    EXPECT_EQ(op(hex(row[0]), hex(row[1])).toString(16), row[2].get<std::string>());
  });
}

TEST(BigInt, ArithmeticMatchesPythonIntegers) {
  checkBinary("add", [](const BigInt& a, const BigInt& b) { return a + b; });
  checkBinary("sub", [](const BigInt& a, const BigInt& b) { return a - b; });
  checkBinary("mul", [](const BigInt& a, const BigInt& b) { return a * b; });
  table("divmod").forEach([](const nlohmann::json& row) {
    const auto division = BigInt::divide(hex(row[0]), hex(row[1]));
    EXPECT_EQ(division.quotient.toString(16), row[2].get<std::string>());
    EXPECT_EQ(division.remainder.toString(16), row[3].get<std::string>());
  });
  table("pow").forEach([](const nlohmann::json& row) {
    EXPECT_EQ(hex(row[0]).pow(row[1].get<std::uint64_t>()).toString(16), row[2].get<std::string>());
  });
}

TEST(BigInt, BitwiseAndShiftsMatchTwosComplementOfPythonIntegers) {
  checkBinary("and", [](const BigInt& a, const BigInt& b) { return a & b; });
  checkBinary("or", [](const BigInt& a, const BigInt& b) { return a | b; });
  checkBinary("xor", [](const BigInt& a, const BigInt& b) { return a ^ b; });
  table("not").forEach([](const nlohmann::json& row) { EXPECT_EQ((~hex(row[0])).toString(16), row[1]); });
  table("shl").forEach([](const nlohmann::json& row) {
    EXPECT_EQ(hex(row[0]).shiftLeft(row[1].get<std::size_t>()).toString(16), row[2]);
  });
  table("shr").forEach([](const nlohmann::json& row) {
    EXPECT_EQ(hex(row[0]).shiftRight(row[1].get<std::size_t>()).toString(16), row[2]);
  });
}

TEST(BigInt, DigitsRoundTripInEveryBase) {
  table("digits").forEach([](const nlohmann::json& row) {
    const BigInt value = hex(row[0]);
    const int base = row[1].get<int>();
    std::string digits = row[2].get<std::string>();
    EXPECT_EQ(value.toString(base), digits);
    const bool negative = digits.front() == '-';
    if (negative) digits.erase(0, 1);
    const BigInt back = *BigInt::fromDigits(digits, base);
    EXPECT_EQ(negative ? -back : back, value);
  });
}

TEST(BigInt, SmallFactsAtTheEdges) {
  // Truncation toward zero with the dividend's sign, as JavaScript's BigInt.
  const struct {
    std::int64_t a, b, q, r;
  } divisions[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {1, 5, 0, 1}};
  for (const auto& d : divisions) {
    const auto division = BigInt::divide(d.a, d.b);
    EXPECT_EQ(division.quotient, BigInt(d.q)) << d.a << " / " << d.b;
    EXPECT_EQ(division.remainder, BigInt(d.r)) << d.a << " % " << d.b;
  }
  // The magnitude 2^63 of INT64_MIN has no positive int64 form, so both construction and `toInt64`
  // must handle it without overflow.
  EXPECT_EQ(BigInt(INT64_MIN).toString(10), "-9223372036854775808");
  EXPECT_EQ(BigInt(INT64_MIN).toInt64(), INT64_MIN);
  // UINT64_MAX is above INT64_MAX, so it has no signed 64-bit value.
  EXPECT_EQ(BigInt::fromUnsigned(UINT64_MAX).toInt64(), std::nullopt);
  EXPECT_EQ(BigInt(-1).low64(), UINT64_MAX);
  // -2 in two's complement is ...11110: bit 0 is clear and every higher bit is set, even far
  // beyond the stored limbs.
  EXPECT_TRUE(BigInt(-2).testBit(100));
  EXPECT_FALSE(BigInt(-2).testBit(0));
  // An arithmetic shift of -1 stays -1 however far it goes, since it rounds toward negative
  // infinity.
  EXPECT_EQ(BigInt(-1).shiftRight(5000), BigInt(-1));
  // 2^4096 is a one followed by 4096 zeros, which is 4097 bits.
  EXPECT_EQ(BigInt::powerOfTwo(4096).bitLength(), 4097U);
  EXPECT_EQ(BigInt(0).toString(2), "0");
  // The size limit stops reading early; bad digits are refused.
  EXPECT_FALSE(BigInt::fromDigits(std::string(1300, '9'), 10, 4096));
  EXPECT_TRUE(BigInt::fromDigits(std::string(1233, '9'), 10, 4096));
  // '2' is not a binary digit, so the whole text is refused.
  EXPECT_FALSE(BigInt::fromDigits("12", 2));
  EXPECT_FALSE(BigInt::fromDigits("", 10));
}

}  // namespace
}  // namespace brambix::bigint

namespace brambix::bigint {
namespace {

TEST(BigIntBytes, BigEndianBytesRoundTripAndDivideAsKeysNeed) {
  const std::vector<std::uint8_t> bytes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF};
  const BigInt value = BigInt::fromBigEndian(bytes);
  // The leading zero byte adds nothing, so the value reads 0102030405FF and prints without its
  // leading zero.
  EXPECT_EQ(value.toString(16), "102030405FF");
  // The round trip drops the leading zero byte, so only the last six bytes come back.
  EXPECT_EQ(value.toBigEndian(), std::vector<std::uint8_t>(bytes.begin() + 1, bytes.end()));
  EXPECT_TRUE(BigInt::fromBigEndian({}).isZero());
  EXPECT_TRUE(BigInt(0).toBigEndian().empty());
  // d mod (p - 1), as an RSA key's dp is found from its bytes.
  const BigInt d = BigInt::fromBigEndian(
      std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89});
  const BigInt p = BigInt::fromBigEndian(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFB});
  // `p - 1` converts 1 through the implicit int64 constructor, and only the remainder of the
  // division is checked.
  EXPECT_EQ(BigInt::divide(d, p - 1).remainder.toString(16), "1FDB91E1");
}

}  // namespace
}  // namespace brambix::bigint
