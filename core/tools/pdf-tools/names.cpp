/*
 * Turns source file names into base names without extension or unsafe characters, builds
 * zero-padded numbered names, and picks the base and Save PDF suffix from how many sources were
 * used.
 */
#include "core/tools/pdf-tools/names.h"

#include <algorithm>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/file_name_chars.h"

namespace brambix::pdf_tools {
namespace {

bool isUnsafe(char16_t unit) { return unit < 0x20 || unit == 0x7F || text::isReservedInFileNames(unit); }

std::u16string numberText(int number, std::size_t width) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits.push_back(static_cast<char16_t>(c));
  // Pads on the left: 7 with width 3 gives "007".
  if (digits.size() < width) digits.insert(0, width - digits.size(), u'0');
  return digits;
}

}  // namespace

std::u16string cleanBaseName(std::u16string_view fileName) {
  const std::size_t dot = fileName.rfind(u'.');
  // A dot with nothing after it is kept, so "trailing." stays whole, while ".pdf" empties and
  // becomes "document".
  if (dot != std::u16string_view::npos && dot + 1 < fileName.size()) fileName = fileName.substr(0, dot);
  std::u16string clean;
  bool inRun = false;
  for (char16_t unit : fileName) {
    if (!isUnsafe(unit)) {
      clean.push_back(unit);
    } else if (!inRun) {
      clean.push_back(u'_');
    }
    // inRun records whether the previous unit was unsafe, so "a<>b" gives "a_b".
    inRun = isUnsafe(unit);
  }
  // Trimming after replacement lets "  spaced  .pdf" become "spaced".
  const std::u16string trimmed(js::trimJs(clean));
  return trimmed.empty() ? u"document" : trimmed;
}

std::vector<std::u16string> numberedNames(std::u16string_view base, int count, std::u16string_view extension) {
  // A count of 100 has three digits, giving "001". A negative count is treated as 0: the width is
  // 2 and no names are made.
  const std::size_t width = std::max<std::size_t>(2, std::to_string(std::max(count, 0)).size());
  std::vector<std::u16string> names;
  for (int position = 1; position <= count; ++position) {
    names.push_back(std::u16string(base) + u"-" + numberText(position, width) + u"." + std::u16string(extension));
  }
  return names;
}

std::u16string outputBaseName(int usedSourceCount, std::u16string_view onlySourceName) {
  return usedSourceCount > 1 ? u"merged" : cleanBaseName(onlySourceName);
}

std::u16string savePdfSuffix(bool pagesSelected, int loadedSourceCount, bool usedPagesFromPdf) {
  if (pagesSelected) return u"-extract";
  return loadedSourceCount == 1 && usedPagesFromPdf ? u"-edited" : u"";
}

}  // namespace brambix::pdf_tools
