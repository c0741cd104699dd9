// XML text of a value under a root element named "root": members become
// elements named after their keys, array items elements named "item" (or, for
// an array held by a member, repeated elements with the member's name).
#pragma once

#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/json/value.h"

namespace brambix::json {

bool writeXml(const Document& document, ValueId value, TextSink& sink);
std::string formatXml(const Document& document, ValueId value);

// Every character outside A-Za-z0-9_.- becomes "_" (one for each UTF-16 code
// unit); a name that is empty or starts with anything but a letter or "_" gets
// a "_" in front.
std::string xmlElementName(std::string_view key);

// Element text with & < > " ' escaped, a carriage return written as a character
// reference (a reader would turn a raw one into a line feed), and the characters
// XML 1.0 does not allow at all (controls other than tab, line feed and carriage
// return, lone surrogates, U+FFFE, U+FFFF) replaced by U+FFFD.
void appendXmlText(std::string& out, std::string_view utf8);

}  // namespace brambix::json
