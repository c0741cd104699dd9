/*
 * Checks that safeFileName makes UTF-16 names usable on disk. Path separators, reserved
 * punctuation and control characters become underscores, and invisible format and direction
 * characters are removed. Leading and trailing spaces and dots are trimmed, and an empty result
 * takes a fallback name. Long names are cut to 200 code units, keeping a short extension and never
 * splitting a surrogate pair.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tools/email-reader/file_name.h"

namespace brambix::email_reader {
namespace {

TEST(MailSafeFileName, ReplacesRemovesAndFallsBack) {
  struct Case {
    std::u16string in;
    std::u16string out;
  };
  const Case cases[] = {
      {u"..\\..\\evil?.exe", u"_.._evil_.exe"},
      {u"a/b:c*d\"e<f>g|h", u"a_b_c_d_e_f_g_h"},
      {u"tab\there\u0085.txt", u"tab_here_.txt"},
      // A right-to-left override would show "invoice_fdp.exe" as "invoice_exe.pdf".
      {u"invoice_\u202Efdp.exe", u"invoice_fdp.exe"},
      {u"\uFEFFzero\u200Bwidth\u2066.txt", u"zerowidth.txt"},
      {u"  ...hidden  ", u"hidden"},
      {u" . .profile", u"profile"},
      {u"...", u"attachment"},
      {u"", u"attachment"},
  };
  // In the first case both backslashes and the '?' become '_', which gives '.._.._evil_.exe'.
  // Trimming then drops only the leading dots, so the inner '..' stays.
  for (const Case& c : cases) EXPECT_EQ(safeFileName(c.in), c.out);
  // The second argument replaces the default 'attachment' when trimming leaves nothing.
  EXPECT_EQ(safeFileName(u"   ", u"message-1.eml"), u"message-1.eml");
}

TEST(MailSafeFileName, ShortensLongNamesKeepingTheExtension) {
  const std::u16string stem(300, u'n');
  // The stem is cut to 196 so that stem plus '.pdf' fills exactly 200 units.
  EXPECT_EQ(safeFileName(stem + u".pdf"), std::u16string(196, u'n') + u".pdf");
  // An extension longer than 16 units is not kept apart.
  const std::u16string longExtension = stem + u"." + std::u16string(17, u'e');
  EXPECT_EQ(safeFileName(longExtension), longExtension.substr(0, 200));
  EXPECT_EQ(safeFileName(std::u16string(200, u'x')).size(), 200u);
  // Never cut between the halves of a surrogate pair.
  std::u16string emoji;
  for (int i = 0; i < 150; ++i) emoji += u"\U0001F600";
  const std::u16string cut = safeFileName(emoji);
  // 150 emoji are 300 units, and unit 200 ends a pair, so the cut is clean. A leading 'a' moves
  // every pair by one, so the name stops at 199.
  EXPECT_EQ(cut.size(), 200u);
  EXPECT_EQ(safeFileName(u"a" + emoji).size(), 199u);
}

}  // namespace
}  // namespace brambix::email_reader
