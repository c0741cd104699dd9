// Pieces the seven code writers share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/curl-to-code/request.h"

namespace brambix::curl_to_code {

// Headers with one entry per name (any case, first spelling kept); later values
// joined with "; " for Cookie and ", " otherwise.
std::vector<Header> mergedHeaders(const std::vector<Header>& headers);

// A file field's name for the server: its filename, else the path's last segment.
std::string uploadName(const MultipartField& field);

// The JSON body's value laid out as JSON.stringify(value, null, indent) does.
std::string prettyJson(const Body& body, int indent);

// A JSON string literal of UTF-8 text, as JSON.stringify writes it.
std::string jsonString(std::string_view text);

// Seconds as JavaScript prints the number, and whole milliseconds as Math.round gives them.
std::string secondsText(double seconds);
std::string millisecondsText(double seconds);
bool wholeSeconds(double seconds);

// Lines joined with LF.
std::string joinLines(const std::vector<std::string>& lines);

// Every line after the first gets `indent` in front.
std::string indentContinuation(std::string_view text, std::string_view indent);

bool anyFileField(const Request& request);

}  // namespace brambix::curl_to_code
