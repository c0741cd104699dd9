/*
 * Tests buildPayload for each content type, using the kebab-case field names the command line and
 * the view send, then the logo area and the SVG drawing. The payload helper turns errors into
 * "error: " strings, so one EXPECT_EQ covers both outcomes. An expected empty string marks a form
 * not filled enough to make a payload. The logo-area rows come from a twin table that the view's
 * PNG drawing also runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"
#include "core/tools/qr-generator/payloads.h"

namespace brambix::qr_generator {
namespace {

std::string payload(std::string_view type, const Fields& fields) {
  auto result = buildPayload(type, fields);
  // The "error: " prefix keeps a form message from being mistaken for a payload.
  return result ? result.value() : "error: " + result.error().message;
}

TEST(QrPayloads, WifiEscapesAndOmitsThePasswordOfAnOpenNetwork) {
  EXPECT_EQ(payload("wifi", {{"ssid", "Cafe;Bar"}, {"password", "pa:ss\\\"w,"}}),
            "WIFI:T:WPA;S:Cafe\\;Bar;P:pa\\:ss\\\\\\\"w\\,;;");
  // nopass drops the password even when one is given.
  EXPECT_EQ(payload("wifi", {{"ssid", "Open"}, {"password", "x"}, {"security", "nopass"}, {"hidden", "true"}}),
            "WIFI:T:nopass;S:Open;H:true;;");
  EXPECT_EQ(payload("wifi", {{"password", "x"}}), "");
}

TEST(QrPayloads, ContactTrimsEscapesAndFallsBackToTheOrganization) {
  // The organization is trimmed, its comma escaped, and it stands in for FN while N keeps empty
  // names.
  EXPECT_EQ(payload("contact", {{"organization", " Acme, Inc. "}}),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Acme\\, Inc.\r\nORG:Acme\\, Inc.\r\nEND:VCARD");
  // The address's newline becomes a literal \n and its semicolon is escaped; the note's backslash
  // is doubled.
  EXPECT_EQ(payload("contact",
                    {{"first-name", "Ada"}, {"last-name", "Lovelace"}, {"address", "1 Road;\nTown"}, {"note", "a\\b"}}),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lovelace;Ada;;;\r\nFN:Ada Lovelace\r\nADR:;;1 Road\\;\\nTown;;;;\r\n"
            "NOTE:a\\\\b\r\nEND:VCARD");
  EXPECT_EQ(payload("contact", {{"title", "Boss"}}), "");
}

TEST(QrPayloads, EmailEncodesComponentsAndKeepsTheAtSign) {
  // The trailing comma leaves an empty address that is dropped. '+' becomes %2B while '@' stays,
  // and the subject's space becomes %20.
  EXPECT_EQ(payload("email", {{"to", "a@example.com, b+x@example.org,"}, {"subject", "Hi there"}}),
            "mailto:a@example.com,b%2Bx@example.org?subject=Hi%20there");
  // The newline becomes CR LF, giving %0D%0A, and ü is percent-encoded as its UTF-8 bytes.
  EXPECT_EQ(payload("email", {{"to", "a@b.c"}, {"body", "one\ntwo & ü"}}),
            "mailto:a@b.c?body=one%0D%0Atwo%20%26%20%C3%BC");
  EXPECT_EQ(payload("email", {{"to", " , "}, {"subject", "x"}}), "");
}

TEST(QrPayloads, PhoneAndSmsKeepDialableCharacters) {
  EXPECT_EQ(payload("phone", {{"number", "+1 (555) 010-0"}}), "tel:+15550100");
  EXPECT_EQ(payload("phone", {{"number", "abc"}}), "");
  // '*' and '#' alone hold no digit, so there is no payload.
  EXPECT_EQ(payload("phone", {{"number", "*#"}}), "");
  EXPECT_EQ(payload("sms", {{"number", "555 0100"}, {"message", "Hi: there"}}), "SMSTO:5550100:Hi: there");
}

TEST(QrPayloads, LocationChecksRangesAndWritesShortestNumbers) {
  EXPECT_EQ(payload("location", {{"latitude", "52.5200"}, {"longitude", "13.4050"}}), "geo:52.52,13.405");
  EXPECT_EQ(payload("location", {{"latitude", "-33.8688"}, {"longitude", "151.2093"}}), "geo:-33.8688,151.2093");
  // ".5" is accepted and written 0.5, and -180 passes because the range bounds are inclusive.
  EXPECT_EQ(payload("location", {{"latitude", ".5"}, {"longitude", "-180"}}), "geo:0.5,-180");
  EXPECT_EQ(payload("location", {{"latitude", "91"}, {"longitude", "0"}}), "error: Enter a latitude from -90 to 90.");
  // "1." and "1e1" are not accepted decimal forms, so they get the range message although their
  // values lie in range.
  EXPECT_EQ(payload("location", {{"latitude", "1."}, {"longitude", "0"}}), "error: Enter a latitude from -90 to 90.");
  EXPECT_EQ(payload("location", {{"latitude", "1e1"}, {"longitude", "0"}}), "error: Enter a latitude from -90 to 90.");
  EXPECT_EQ(payload("location", {{"latitude", "0"}, {"longitude", "180.1"}}),
            "error: Enter a longitude from -180 to 180.");
  // A missing longitude gives no payload rather than an error.
  EXPECT_EQ(payload("location", {{"latitude", "10"}}), "");
}

TEST(QrPayloads, EventDatesIncludingTheDayAfterAcrossMonthsAndYears) {
  const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Launch\r\n";
  const std::string tail = "END:VEVENT\r\nEND:VCALENDAR";
  EXPECT_EQ(payload("event", {{"title", " Launch "}, {"start", "2024-05-01"}, {"all-day", "true"}}),
            head + "DTSTART;VALUE=DATE:20240501\r\nDTEND;VALUE=DATE:20240502\r\n" + tail);
  struct Case {
    std::string end, dayAfter;
  };
  // Covers a leap-year February, a common-year February, a month end and a year end.
  for (const Case& c : std::vector<Case>{{"2024-02-28", "20240229"},
                                         {"2023-02-28", "20230301"},
                                         {"2024-04-30", "20240501"},
                                         {"2024-12-31", "20250101"}})
    EXPECT_EQ(payload("event", {{"title", "Launch"}, {"start", "2023-01-01"}, {"end", c.end}, {"all-day", "true"}}),
              head + "DTSTART;VALUE=DATE:20230101\r\nDTEND;VALUE=DATE:" + c.dayAfter + "\r\n" + tail);
  // A start without seconds prints 00, and the comma in the location is escaped.
  EXPECT_EQ(payload("event", {{"title", "Launch"},
                              {"start", "2024-05-01T09:30"},
                              {"end", "2024-05-01T10:00:15"},
                              {"location", "Room 1, Floor 2"}}),
            head + "DTSTART:20240501T093000\r\nDTEND:20240501T100015\r\nLOCATION:Room 1\\, Floor 2\r\n" + tail);
  // Here the end is earlier than the start, so a timed event is refused.
  EXPECT_EQ(payload("event", {{"title", "Launch"}, {"start", "2024-05-01T09:30"}, {"end", "2024-05-01T09:00"}}),
            "error: The end must be after the start.");
  // All-day compares dates only: the same day with an earlier time is fine.
  EXPECT_NE(payload("event",
                    {{"title", "L"}, {"start", "2024-05-01T09:30"}, {"end", "2024-05-01T09:00"}, {"all-day", "true"}})
                .find("DTEND;VALUE=DATE:20240502"),
            std::string::npos);
  // A title of spaces trims to empty, so no payload.
  EXPECT_EQ(payload("event", {{"title", "  "}, {"start", "2024-05-01"}}), "");
}

// The view's PNG drawing (ui/tools/qr-generator/qrDraw.ts) runs the same table.
TEST(QrSymbol, LogoAreaIsOddAndCentred) {
  testing::loadTwinTable("core/tools/qr-generator/tests/logo_area.twin.json")
      .part("areas")
      .forEach([](const nlohmann::json& row) {
        const LogoArea area = logoArea(row["n"].get<int>());
        EXPECT_EQ(area.start, row["start"].get<int>());
        EXPECT_EQ(area.size, row["size"].get<int>());
      });
}

TEST(QrSymbol, SvgDrawsDarkModulesInsideTheQuietZoneAndEscapesTheLogo) {
  // Dark modules at column 0, row 0 and at column 3, row 2.
  std::vector<bool> modules(21 * 21, false);
  modules[0] = true;
  modules[21 * 2 + 3] = true;
  const std::string svg = svgText(modules, 21, 512, "");
  // 21 modules plus a quiet zone of 4 on each side.
  EXPECT_NE(svg.find("viewBox=\"0 0 29 29\""), std::string::npos);
  // Each module moves 4 into the quiet zone: (0,0) becomes M4 4 and (3,2) becomes M7 6, in row
  // order.
  EXPECT_NE(svg.find("d=\"M4 4h1v1h-1zM7 6h1v1h-1z\""), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  const std::string withLogo = svgText(modules, 21, 512, "data:image/svg+xml,<svg a=\"1\">&</svg>");
  // logoArea(21) gives start 8 and size 5, drawn at 8 + 4 = 12.
  EXPECT_NE(withLogo.find("<rect x=\"12\" y=\"12\" width=\"5\" height=\"5\" fill=\"#ffffff\"/>"), std::string::npos);
  EXPECT_NE(withLogo.find("x=\"12.5\" y=\"12.5\" width=\"4\" height=\"4\""), std::string::npos);
  EXPECT_NE(withLogo.find("href=\"data:image/svg+xml,&lt;svg a=&quot;1&quot;&gt;&amp;&lt;/svg&gt;\""),
            std::string::npos);
}

}  // namespace
}  // namespace brambix::qr_generator
