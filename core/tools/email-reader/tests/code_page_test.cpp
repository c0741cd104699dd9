/*
 * Checks the code-page tables. codePageLabel gives a label for a Windows code-page number and
 * falls back to windows-1252 for numbers it does not list, such as 1249, 1259, 0 and -1.
 * charsetCodePage maps an RTF font charset number to a code page.
 */
#include "core/tools/email-reader/code_page.h"

#include <gtest/gtest.h>

namespace brambix::email_reader {
namespace {

TEST(MailCodePage, LabelsAndFallback) {
  const std::pair<int, std::string_view> cases[] = {
      {65001, "utf-8"},       {1250, "windows-1250"}, {1258, "windows-1258"}, {1249, "windows-1252"},
      {1259, "windows-1252"}, {932, "shift_jis"},     {20866, "koi8-r"},      {28605, "iso-8859-15"},
      {0, "windows-1252"},    {-1, "windows-1252"},   {874, "windows-874"},   {20127, "us-ascii"},
  };
  for (const auto& [codePage, label] : cases) EXPECT_EQ(codePageLabel(codePage), label) << codePage;
}

TEST(MailCodePage, FontCharsets) {
  EXPECT_EQ(charsetCodePage(0), 1252);
  EXPECT_EQ(charsetCodePage(128), 932);
  EXPECT_EQ(charsetCodePage(204), 1251);
  EXPECT_EQ(charsetCodePage(238), 1250);
  EXPECT_EQ(charsetCodePage(2), 1252);  // the symbol charset has no code page of its own
}

}  // namespace
}  // namespace brambix::email_reader
