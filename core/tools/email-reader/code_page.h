// Windows code page numbers, as Outlook files and RTF bodies give them, and the
// encoding labels an engine's decoder (or iconv) knows them by. Both readers
// report labels, so the interface decodes text without a table of its own.
#pragma once

#include <string_view>

namespace brambix::email_reader {

// An unknown number reads as windows-1252, which is what those writers fall back to.
std::string_view codePageLabel(int codePage);

// RTF's \fcharsetN to the code page its text is written in (1252 when unknown).
int charsetCodePage(int charset);

}  // namespace brambix::email_reader
