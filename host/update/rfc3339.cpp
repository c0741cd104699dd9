/*
 * Checks a date-time text in two passes. A Reader cursor first matches the exact layout of date,
 * time, optional fraction and zone, consuming characters only on a match. Then the parsed numbers
 * are range-checked, including the length of each month in leap and common years.
 */
#include "host/update/rfc3339.h"

namespace brambix::host::update {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Exactly `count` digits.
  std::optional<int> digits(int count) {
    // at_ never passes the end, so the subtraction cannot wrap. When any character is not a digit,
    // the cursor stays where it was.
    if (text_.size() - at_ < static_cast<std::size_t>(count)) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text_[at_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    at_ += count;
    return value;
  }
  bool take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool takeAny(std::string_view choices) {
    if (at_ < text_.size() && choices.find(text_[at_]) != std::string_view::npos) {
      ++at_;
      return true;
    }
    return false;
  }
  bool atEnd() const { return at_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Example: 2024 and 2000 are leap years, 1900 is not, being divisible by 100 but not by 400.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must already be between 1 and 12, because it indexes the table directly.
int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::string> rfc3339Problem(std::string_view text) {
  const std::string form = "expected a date and time such as 2024-05-01T12:30:00Z";
  Reader in(text);
  const auto year = in.digits(4);
  if (!year || !in.take('-')) return form;
  const auto month = in.digits(2);
  if (!month || !in.take('-')) return form;
  const auto day = in.digits(2);
  if (!day || !in.takeAny("Tt")) return form;
  const auto hour = in.digits(2);
  if (!hour || !in.take(':')) return form;
  const auto minute = in.digits(2);
  if (!minute || !in.take(':')) return form;
  const auto second = in.digits(2);
  if (!second) return form;
  // Any number of fraction digits is accepted. The loop ends at the first non-digit without
  // consuming it, because digits(1) advances only on success.
  if (in.take('.')) {
    if (!in.digits(1)) return "expected digits after the decimal point";
    while (in.digits(1)) {
    }
  }
  // Both default to 0 so that a Z zone passes the offset range check below.
  std::optional<int> offsetHour = 0, offsetMinute = 0;
  if (!in.takeAny("Zz")) {
    if (!in.takeAny("+-")) return "expected a time zone offset (Z, +hh:mm or -hh:mm)";
    offsetHour = in.digits(2);
    if (!offsetHour || !in.take(':')) return "expected a time zone offset (Z, +hh:mm or -hh:mm)";
    offsetMinute = in.digits(2);
    if (!offsetMinute) return "expected a time zone offset (Z, +hh:mm or -hh:mm)";
  }
  if (!in.atEnd()) return "unexpected text after the date and time";

  // Ranges are checked only after the whole layout matched, so malformed text always gets a layout
  // message. Month is checked before day because daysInMonth needs a valid month. Example:
  // 2023-02-29 fails on the day, while 2024-02-29 passes.
  if (*month < 1 || *month > 12) return "the month is out of range";
  if (*day < 1 || *day > daysInMonth(*year, *month)) return "the day is out of range";
  if (*hour > 23) return "the hour is out of range";
  if (*minute > 59) return "the minute is out of range";
  if (*second > 60) return "the second is out of range";  // 60: a leap second
  if (*offsetHour > 23 || *offsetMinute > 59) return "the time zone offset is out of range";
  return std::nullopt;
}

}  // namespace brambix::host::update
