// The form fields by name, shared by the command line and the interface.
#include <algorithm>

#include "core/tools/qr-generator/payloads.h"

namespace brambix::qr_generator {
namespace {

// Searches from the back, so a name given more than once yields its last value. A missing name
// yields an empty string, which the payload builders treat like an empty field.
std::string field(const Fields& fields, std::string_view name) {
  auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const auto& f) { return f.first == name; });
  return found == fields.rend() ? std::string() : found->second;
}

// Only the exact text "true" turns a switch on; any other value, "1" included, counts as off.
bool on(const Fields& fields, std::string_view name) { return field(fields, name) == "true"; }

}  // namespace

Result<std::string> buildPayload(std::string_view type, const Fields& f) {
  // Text content is passed through as given, without trimming or escaping.
  if (type == "text") return field(f, "text");
  if (type == "wifi") {
    std::string security = field(f, "security");
    // A missing or empty security becomes WPA, the same default the form struct declares.
    return wifiPayload({field(f, "ssid"), field(f, "password"), security.empty() ? "WPA" : security, on(f, "hidden")});
  }
  if (type == "contact")
    return contactPayload({field(f, "first-name"), field(f, "last-name"), field(f, "organization"), field(f, "title"),
                           field(f, "phone"), field(f, "email"), field(f, "website"), field(f, "address"),
                           field(f, "note")});
  if (type == "email") return emailPayload({field(f, "to"), field(f, "subject"), field(f, "body")});
  if (type == "phone") return phonePayload(field(f, "number"));
  if (type == "sms") return smsPayload({field(f, "number"), field(f, "message")});
  if (type == "location") return locationPayload({field(f, "latitude"), field(f, "longitude")});
  if (type == "event")
    return eventPayload({field(f, "title"), field(f, "start"), field(f, "end"), on(f, "all-day"), field(f, "location"),
                         field(f, "description")});
  // Type names must match exactly, so any other spelling, a different letter case included, ends
  // here with an error.
  return makeError("Unknown content type.");
}

}  // namespace brambix::qr_generator
