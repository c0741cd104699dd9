// The texts a QR code carries for each content type, and the symbol's logo
// area and SVG text. The symbol itself comes from the encoding library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::qr_generator {

struct WifiForm {
  std::string ssid, password, security = "WPA";  // WPA, WEP or nopass
  bool hidden = false;
};
struct ContactForm {
  std::string firstName, lastName, organization, title, phone, email, website, address, note;
};
struct EmailForm {
  std::string to, subject, body;
};
struct SmsForm {
  std::string number, message;
};
struct LocationForm {
  std::string latitude, longitude;
};
struct EventForm {
  std::string title, start, end;  // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]"
  bool allDay = false;
  std::string location, description;
};

// Each answers the payload, empty while the form is not filled enough, or the form's message.
std::string wifiPayload(const WifiForm& form);
std::string contactPayload(const ContactForm& form);
std::string emailPayload(const EmailForm& form);
std::string phonePayload(std::string_view number);
std::string smsPayload(const SmsForm& form);
Result<std::string> locationPayload(const LocationForm& form);
Result<std::string> eventPayload(const EventForm& form);

// One content type's payload from its fields by their kebab-case names
// ("first-name", "all-day" with "true"), as the command line and the view name them.
using Fields = std::vector<std::pair<std::string, std::string>>;
inline constexpr const char* kContentTypes[] = {"text",  "wifi", "contact",  "email",
                                                "phone", "sms",  "location", "event"};
Result<std::string> buildPayload(std::string_view type, const Fields& fields);

// The logo's square in modules: side t and its first module on both axes.
struct LogoArea {
  int start = 0, size = 0;
};
LogoArea logoArea(int modules);

// modules is n × n, row by row. The logo's data URL is escaped for the attribute.
std::string svgText(const std::vector<bool>& modules, int n, int pixelSize, std::string_view logoDataUrl);

}  // namespace brambix::qr_generator
