// Rotation, image placement and the names of saved files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/tools/pdf-tools/names.h"
#include "core/tools/pdf-tools/placement.h"
#include "core/tools/pdf-tools/rotation.h"

namespace brambix::pdf_tools {
namespace {

// 45/90 is 0.5, which rounds up to 1, giving 90. -45 rounds to -0 and gives 0. -46 rounds to -1,
// which fmod keeps at -1 and adding 4 turns into 3, giving 270. -135 is -1.5, which rounds to -1,
// also giving 270.
TEST(PdfToolsRotation, RoundsToQuarterTurnsWithHalvesUpAndWrapsIntoOneTurn) {
  const struct {
    double degrees;
    int rotation;
  } cases[] = {
      {0, 0},
      {90, 90},
      {-90, 270},
      {450, 90},
      {-450, 270},
      {720, 0},
      {44, 0},
      {45, 90},
      {-45, 0},
      {-46, 270},
      {135, 180},
      {-135, 270},
      {1e300, 0},
      {89.9, 90},
      {-0.0, 0},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  // Each failure message shows the input degrees.
  for (const auto& c : cases) EXPECT_EQ(normaliseRotation(c.degrees), c.rotation) << c.degrees;
  // A source page at /Rotate 90 turned right once more in the tool.
  EXPECT_EQ(normaliseRotation(90 + 90), 180);
}

TEST(PdfToolsPlacement, FitsThePageToTheImageAt96PixelsPerInch) {
  // 800 × 0.75 = 600 and 600 × 0.75 = 450, so the page is exactly the image's size in points.
  const auto fit = placeImage(800, 600, ImagePageSize::Fit);
  EXPECT_DOUBLE_EQ(fit.pageWidth, 600);
  EXPECT_DOUBLE_EQ(fit.pageHeight, 450);
  EXPECT_DOUBLE_EQ(fit.x, 0);
  EXPECT_DOUBLE_EQ(fit.width, 600);
  EXPECT_DOUBLE_EQ(fit.height, 450);
}

TEST(PdfToolsPlacement, ScalesDownInsideTheMarginsOnALandscapePageForWideImages) {
  // 4000 by 3000 pixels is 3000 by 2250 points, and a wide image turns A4 to landscape. The scale
  // is min(769.89/3000, 523.28/2250), about min(0.257, 0.233), so height sets the limit and the
  // image touches the top and bottom margins.
  const auto wide = placeImage(4000, 3000, ImagePageSize::A4);
  EXPECT_DOUBLE_EQ(wide.pageWidth, 841.89);
  EXPECT_DOUBLE_EQ(wide.pageHeight, 595.28);
  const double scale = std::min((841.89 - 72) / 3000, (595.28 - 72) / 2250);
  EXPECT_DOUBLE_EQ(wide.width, 3000 * scale);
  EXPECT_DOUBLE_EQ(wide.height, 2250 * scale);
  EXPECT_DOUBLE_EQ(wide.y, 36);  // height is the limit here
  EXPECT_NEAR(wide.x * 2 + wide.width, 841.89, 1e-9);

  // 1000 by 4000 pixels is 750 by 3000 points. The scale is min(540/750, 720/3000) = 0.24, so the
  // height fills 792 minus both margins.
  const auto tall = placeImage(1000, 4000, ImagePageSize::Letter);
  EXPECT_DOUBLE_EQ(tall.pageWidth, 612);
  EXPECT_DOUBLE_EQ(tall.pageHeight, 792);
  EXPECT_DOUBLE_EQ(tall.height, 792 - 72);

  // A square image counts as portrait; a small one is centred and never enlarged.
  const auto small = placeImage(100, 100, ImagePageSize::A4);
  // The square image keeps a portrait page, and its scale stops at 1, so 100 pixels stay 75
  // points.
  EXPECT_DOUBLE_EQ(small.pageWidth, 595.28);
  EXPECT_DOUBLE_EQ(small.width, 75);
  EXPECT_DOUBLE_EQ(small.height, 75);
  EXPECT_DOUBLE_EQ(small.x, (595.28 - 75) / 2);
  EXPECT_DOUBLE_EQ(small.y, (841.89 - 75) / 2);
}

TEST(PdfToolsNames, CleansABaseNameFromAFileName) {
  const struct {
    std::u16string file;
    std::u16string base;
  } cases[] = {
      {u"report.pdf", u"report"},
      {u"archive.tar.gz", u"archive.tar"},
      {u"no extension", u"no extension"},
      {u"a<>b:c*?.pdf", u"a_b_c_"},
      {u"q\"x|y\\z/w.pdf", u"q_x_y_z_w"},
      {u"tab\there\x01.png", u"tab_here_"},
      {u"  spaced  .pdf", u"spaced"},
      {u".pdf", u"document"},
      {u"   ", u"document"},
      {u"", u"document"},
      {u"trailing.", u"trailing."},
      {u"r\u00e9sum\u00e9.pdf", u"r\u00e9sum\u00e9"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanBaseName(c.file), c.base);
}

TEST(PdfToolsNames, NumbersNamesToTheWidthOfTheCount) {
  // A count of 3 still gets the minimum width of two digits.
  EXPECT_EQ(numberedNames(u"report", 3, u"pdf"),
            (std::vector<std::u16string>{u"report-01.pdf", u"report-02.pdf", u"report-03.pdf"}));
  const auto twelve = numberedNames(u"report", 12, u"png");
  EXPECT_EQ(twelve.back(), u"report-12.png");
  const auto hundred = numberedNames(u"report", 100, u"jpg");
  // 100 has three digits, so 1 is padded to "001".
  EXPECT_EQ(hundred.front(), u"report-001.jpg");
  EXPECT_EQ(hundred.back(), u"report-100.jpg");
  // A count of zero makes no names.
  EXPECT_TRUE(numberedNames(u"x", 0, u"pdf").empty());
}

TEST(PdfToolsNames, NamesTheOutputAfterItsSourcesAndWhatWasUsed) {
  // With more than one source the name passed in is ignored.
  EXPECT_EQ(outputBaseName(2, u""), u"merged");
  EXPECT_EQ(outputBaseName(1, u"report.pdf"), u"report");
  EXPECT_EQ(savePdfSuffix(true, 1, true), u"-extract");
  EXPECT_EQ(savePdfSuffix(true, 3, false), u"-extract");
  EXPECT_EQ(savePdfSuffix(false, 1, true), u"-edited");
  EXPECT_EQ(savePdfSuffix(false, 1, false), u"");  // one image: its own name
  // Two loaded sources give no suffix even when PDF pages were used.
  EXPECT_EQ(savePdfSuffix(false, 2, true), u"");
}

}  // namespace
}  // namespace brambix::pdf_tools
