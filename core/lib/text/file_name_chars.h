// Characters that cannot stand in a file name on one desktop system or another
// (path separators, drive and stream colons, wildcards, quotes, redirections).
#pragma once

namespace brambix::text {

constexpr bool isReservedInFileNames(char16_t unit) {
  switch (unit) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|': return true;
    default: return false;
  }
}

}  // namespace brambix::text
