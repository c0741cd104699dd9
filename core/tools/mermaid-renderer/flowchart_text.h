// Label quoting shared by the flowchart reader and writer.
#pragma once

#include <string>
#include <string_view>

namespace brambix::mermaid_renderer {

// "#quot;" in a label stands for a double quote.
std::u16string unescapeLabel(std::u16string_view label);

// Whether a label must be written in double quotes: it holds a character other
// than letters, digits, "_", space and . , : ! ? ' + * = @ $ % -, or starts or
// ends with whitespace.
bool labelNeedsQuotes(std::u16string_view label);

// The label in double quotes, its own double quotes written as "#quot;".
std::u16string quotedLabel(std::u16string_view label);

}  // namespace brambix::mermaid_renderer
