/*
 * Splits the selection into items at commas and whitespace and reads each item as one page or a
 * range split at its first dash. Both ends are checked against the page count before their pages
 * are flagged in a vector indexed by page number. The result is read from the flags in order, so
 * repeats and overlapping ranges collapse and positions come out ascending.
 */
#include "core/tools/pdf-tools/selection.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::pdf_tools {
namespace {

// One end of an item as written: its value (saturated, so a long run of digits
// still compares as too large) and its digits for the message.
struct End {
  std::uint64_t value = 0;
  std::string digits;
};

std::optional<End> readEnd(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  End end;
  for (char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    const unsigned digit = unit - u'0';
    // The expression is value > (MAX - digit) / 10, which is the same as value * 10 + digit > MAX.
    // When that holds, value sticks at UINT64_MAX, which is above any page count.
    end.value = end.value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : end.value * 10 + digit;
    // Leading zeros are left out of the message: "007" is reported as 7.
    if (!(end.digits.empty() && digit == 0)) end.digits.push_back(static_cast<char>(unit));
  }
  // An end made only of zeros is reported as "0".
  if (end.digits.empty()) end.digits = "0";
  return end;
}

// 1234 -> "1,234": counts in the core's messages are grouped the English way.
std::string grouped(int number) {
  std::string digits = std::to_string(number);
  // Commas are inserted from the right in steps of three: "1234567" gets one at 4, then at 1,
  // giving "1,234,567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

Error notAPage(const std::string& digits, int pageCount) {
  return makeError("Page " + digits + " does not exist. The document has " + grouped(pageCount) +
                   (pageCount == 1 ? " page." : " pages."));
}

Error notAnItem(std::u16string_view item) {
  return makeError("\"" + text::utf16ToUtf8(item) + "\" is not a page or a range. Use a form such as 1-3, 5, or 8-.");
}

bool isSeparator(char16_t unit) { return unit == u',' || js::isJsWhitespace(unit); }

}  // namespace

Result<std::vector<int>> parseSelection(std::u16string_view text, int pageCount) {
  // Index 0 is unused so that a page number can be used as its index directly.
  std::vector<bool> chosen(static_cast<std::size_t>(std::max(pageCount, 0)) + 1, false);
  bool anyItem = false;
  std::size_t at = 0;
  while (at < text.size()) {
    if (isSeparator(text[at])) {
      ++at;
      continue;
    }
    std::size_t stop = at;
    while (stop < text.size() && !isSeparator(text[stop])) ++stop;
    const std::u16string_view item = text.substr(at, stop - at);
    at = stop;
    anyItem = true;

    // Only the first dash splits the item: "1-2-3" leaves "2-3" as the right end, which readEnd
    // refuses.
    const std::size_t dash = item.find(u'-');
    std::optional<End> first;
    std::optional<End> last;
    if (dash == std::u16string_view::npos) {
      first = last = readEnd(item);
    } else {
      const std::u16string_view left = item.substr(0, dash);
      const std::u16string_view right = item.substr(dash + 1);
      // A lone "-" names no page.
      if (left.empty() && right.empty()) return notAnItem(item);
      const End firstPage{1, "1"};
      // An open end stands for the first or last page: "8-" is 8 up to pageCount. When pageCount
      // is 0 this end has value 0 and fails as "Page 0 does not exist".
      const End lastPage{static_cast<std::uint64_t>(std::max(pageCount, 0)), std::to_string(pageCount)};
      first = left.empty() ? std::optional(firstPage) : readEnd(left);
      last = right.empty() ? std::optional(lastPage) : readEnd(right);
    }
    if (!first || !last) return notAnItem(item);
    // The first end, as written, that lies outside 1 ... page count is the one named.
    for (const End* end : {&*first, &*last}) {
      // With 10 pages, "0-999" names 0, because the first end is checked first.
      if (end->value < 1 || end->value > static_cast<std::uint64_t>(std::max(pageCount, 0))) {
        return notAPage(end->digits, pageCount);
      }
    }
    // A reversed range such as "5-2" selects 2 to 5.
    const auto [low, high] = std::minmax(first->value, last->value);
    // After the checks, high is at most pageCount, so every index stays within chosen.
    for (std::uint64_t page = low; page <= high; ++page) chosen[page] = true;
  }
  // Text made only of separators has no item and gets kEmptySelection.
  if (!anyItem) return makeError(kEmptySelection);
  std::vector<int> positions;
  for (int page = 1; page <= pageCount; ++page) {
    if (chosen[static_cast<std::size_t>(page)]) positions.push_back(page);
  }
  return positions;
}

}  // namespace brambix::pdf_tools
