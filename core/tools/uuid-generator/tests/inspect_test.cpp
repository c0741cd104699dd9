/*
 * Checks inspectId and inspectionLines together. UUID text is read for its version nibble, its
 * variant bits and, for versions 1, 6 and 7, its time. ULIDs are recognised in either letter case
 * and give their time. Malformed text yields no result. The printed lines are compared in full, so
 * any change to labels or line order shows up here.
 */
#include "core/tools/uuid-generator/inspect.h"

#include <gtest/gtest.h>

#include "core/tools/uuid-generator/layouts.h"

namespace brambix::uuid_generator {
namespace {

// Each case varies one thing. The four version-5 cases differ only in the first digit of the
// fourth group: 0, b, d and e, whose top bits 0, 10, 110 and 111 select the four variants. The Nil
// and Max cases still report their version nibble, 0 and 15.
TEST(UuidInspect, VersionVariantAndTimeOfUuids) {
  struct Case {
    const char* text;
    int version;
    const char* variant;
    const char* timestamp;  // "" when none
  };
  for (const Case& c : {
           Case{"00000000-0000-0000-0000-000000000000", 0, "Nil UUID", ""},
           Case{"FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF", 15, "Max UUID", ""},
           Case{"9342d47a-1bab-5709-0869-c840b2eac501", 5, "NCS (reserved)", ""},
           Case{"9342d47a-1bab-5709-b869-c840b2eac501", 5, "RFC 4122 / RFC 9562", ""},
           Case{"9342d47a-1bab-5709-d869-c840b2eac501", 5, "Microsoft (reserved)", ""},
           Case{"9342d47a-1bab-5709-e869-c840b2eac501", 5, "Reserved (future)", ""},
           Case{"c232ab00-9414-11ec-b3c8-9f6bdeced846", 1, "RFC 4122 / RFC 9562", "2022-02-22T19:22:22.000Z"},
           Case{"1EC9414C-232A-6B00-B3C8-9F6BDECED846", 6, "RFC 4122 / RFC 9562", "2022-02-22T19:22:22.000Z"},
           Case{" 017f22e2-79b0-7cc3-98c4-dc0c0c07398f\n", 7, "RFC 4122 / RFC 9562", "2022-02-22T19:22:22.000Z"},
           // The extremes of each time field: 1582 and the year 5236 for the 60-bit
           // count, a six-digit year for the largest 48-bit millisecond time.
           Case{"00000000-0000-1000-8000-000000000000", 1, "RFC 4122 / RFC 9562", "1582-10-15T00:00:00.000Z"},
           Case{"ffffffff-ffff-1fff-bfff-ffffffffffff", 1, "RFC 4122 / RFC 9562", "5236-03-31T21:21:00.684Z"},
           Case{"ffffffff-ffff-6fff-bfff-ffffffffffff", 6, "RFC 4122 / RFC 9562", "5236-03-31T21:21:00.684Z"},
           Case{"ffffffff-ffff-7fff-bfff-ffffffffffff", 7, "RFC 4122 / RFC 9562", "+010889-08-02T05:31:50.655Z"},
       }) {
    // The version-7 case has a leading space and a trailing newline, so inspectId must trim
    // surrounding whitespace before checking the shape.
    const auto result = inspectId(c.text);
    ASSERT_TRUE(result) << c.text;
    // Every text in the table is in UUID form, so none may be reported as a ULID.
    EXPECT_FALSE(result->ulid);
    EXPECT_EQ(result->version, c.version) << c.text;
    EXPECT_EQ(result->variant, c.variant) << c.text;
    // An absent timestamp maps to "" through value_or, so one string column covers ids with and
    // without a time.
    EXPECT_EQ(result->timestamp.value_or(""), c.timestamp) << c.text;
  }
}

// The first two cases are the same ULID in upper and lower case and must give the same time. The
// last case is the largest value that fits: 26 characters of 5 bits hold 130 bits, so the first
// character may be at most 7.
TEST(UuidInspect, UlidsInEitherCaseAndTheirTime) {
  struct Case {
    const char* text;
    const char* timestamp;
  };
  for (const Case& c : {Case{"01ARYZ6S41TSV4RRFFQ69G5FAV", "2016-07-30T22:36:16.385Z"},
                        Case{"01aryz6s41tsv4rrffq69g5fav", "2016-07-30T22:36:16.385Z"},
                        Case{"00000000000000000000000000", "1970-01-01T00:00:00.000Z"},
                        Case{"7ZZZZZZZZZZZZZZZZZZZZZZZZZ", "+010889-08-02T05:31:50.655Z"}}) {
    const auto result = inspectId(c.text);
    ASSERT_TRUE(result) << c.text;
    EXPECT_TRUE(result->ulid);
    EXPECT_EQ(result->timestamp.value_or(""), c.timestamp) << c.text;
  }
}

// Refused inputs are: empty or blank text; a first character of 8, which would exceed 128 bits;
// the letters I, L, O and U, which are outside the alphabet; 25 characters; 35 hex digits; a
// non-hex g; a dash replaced by a digit; and braces around an otherwise valid UUID.
TEST(UuidInspect, RefusesEverythingElse) {
  for (const char* text :
       {"", "   ", "8ZZZZZZZZZZZZZZZZZZZZZZZZZ", "01ARYZ6S41TSV4RRFFQ69G5FAI", "01ARYZ6S41TSV4RRFFQ69G5FAL",
        "01ARYZ6S41TSV4RRFFQ69G5FAO", "01ARYZ6S41TSV4RRFFQ69G5FAU", "01ARYZ6S41TSV4RRFFQ69G5FA",
        "c232ab00-9414-11ec-b3c8-9f6bdeced84", "c232ab00-9414-11ec-b3c8-9f6bdeced84g",
        "c232ab0009414-11ec-b3c8-9f6bdeced846", "{c232ab00-9414-11ec-b3c8-9f6bdeced846}"}) {
    EXPECT_FALSE(inspectId(text)) << text;
  }
}

// A line appears only when its field exists. Version 5 prints no Timestamp line, and a ULID prints
// neither Version nor Variant.
TEST(UuidInspect, LinesAsTheCommandPrintsThem) {
  EXPECT_EQ(inspectionLines(*inspectId("017f22e2-79b0-7cc3-98c4-dc0c0c07398f")),
            "Type: UUID\nVersion: 7\nVariant: RFC 4122 / RFC 9562\nTimestamp: 2022-02-22T19:22:22.000Z\n");
  EXPECT_EQ(inspectionLines(*inspectId("9342d47a-1bab-5709-9869-c840b2eac501")),
            "Type: UUID\nVersion: 5\nVariant: RFC 4122 / RFC 9562\n");
  EXPECT_EQ(inspectionLines(*inspectId("01ARYZ6S41TSV4RRFFQ69G5FAV")),
            "Type: ULID\nTimestamp: 2016-07-30T22:36:16.385Z\n");
}

}  // namespace
}  // namespace brambix::uuid_generator
