/*
 * Maps Windows code page numbers to the encoding labels a decoder knows, and RTF charset numbers
 * to code pages. Each lookup searches a fixed table and falls back to windows-1252 (or 1252) for
 * anything not listed.
 */
#include "core/tools/email-reader/code_page.h"

#include <array>
#include <utility>

namespace brambix::email_reader {

std::string_view codePageLabel(int codePage) {
  static constexpr std::array<std::string_view, 9> kWindows = {"windows-1250", "windows-1251", "windows-1252",
                                                               "windows-1253", "windows-1254", "windows-1255",
                                                               "windows-1256", "windows-1257", "windows-1258"};
  // 1250 to 1258 are contiguous, so the number minus 1250 indexes the array directly: 1251 gives
  // index 1, "windows-1251".
  if (codePage >= 1250 && codePage <= 1258) return kWindows[static_cast<std::size_t>(codePage - 1250)];
  static constexpr std::array<std::pair<int, std::string_view>, 11> kOthers = {{
      {65001, "utf-8"},
      {20127, "us-ascii"},
      {936, "gbk"},
      {950, "big5"},
      {932, "shift_jis"},
      {949, "euc-kr"},
      {28591, "iso-8859-1"},
      {28592, "iso-8859-2"},
      {28605, "iso-8859-15"},
      {874, "windows-874"},
      {20866, "koi8-r"},
  }};
  // Numbers outside the contiguous range are found by a linear search of the short table.
  for (const auto& [number, label] : kOthers)
    if (number == codePage) return label;
  return "windows-1252";
}

int charsetCodePage(int charset) {
  static constexpr std::array<std::pair<int, int>, 14> kCharsets = {{
      {0, 1252},
      {128, 932},
      {129, 949},
      {134, 936},
      {136, 950},
      {161, 1253},
      {162, 1254},
      {163, 1258},
      {177, 1255},
      {178, 1256},
      {186, 1257},
      {204, 1251},
      {222, 874},
      {238, 1250},
  }};
  for (const auto& [number, codePage] : kCharsets)
    if (number == charset) return codePage;
  // An unlisted charset, such as 2, reads as 1252, the same page that charset 0 names.
  return 1252;
}

}  // namespace brambix::email_reader
