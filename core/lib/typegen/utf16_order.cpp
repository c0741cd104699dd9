/*
 * Converts both strings to UTF-16 and compares the code-unit sequences lexicographically.
 */
#include "core/lib/typegen/utf16_order.h"

#include "core/lib/json/surrogate_utf8.h"

namespace brambix::typegen {

bool utf16Less(std::string_view a, std::string_view b) {
  return json::surrogateUtf8ToUtf16(a) < json::surrogateUtf8ToUtf16(b);
}

}  // namespace brambix::typegen
