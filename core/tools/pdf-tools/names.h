// The names of the files the tool saves: built from the sources' names, so that
// what a user downloads says where it came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brambix::pdf_tools {

// The file name without its last extension, each run of \ / : * ? " < > | and
// control characters as "_", trimmed; "document" when nothing is left.
std::u16string cleanBaseName(std::u16string_view fileName);

// base-01.ext ... base-12.ext: positions zero-padded to the digits of count, at least two.
std::vector<std::u16string> numberedNames(std::u16string_view base, int count, std::u16string_view extension);

// What an action's file is named after: "merged" when its pages come from more
// than one source, else that source's clean base name.
std::u16string outputBaseName(int usedSourceCount, std::u16string_view onlySourceName);

// The Save PDF suffix: "-extract" for a selection, "-edited" when the one loaded
// source is a PDF, else none.
std::u16string savePdfSuffix(bool pagesSelected, int loadedSourceCount, bool usedPagesFromPdf);

}  // namespace brambix::pdf_tools
