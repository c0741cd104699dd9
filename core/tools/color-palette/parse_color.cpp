// parseColor: CSS colour text to a colour record, or nothing.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/lib/js/rounding.h"
#include "core/tools/color-palette/color.h"

namespace brambix::color_palette {
namespace {

// The suffix that follows a number. None means the number was bare.
enum class Unit { None, Percent, Deg, Rad, Grad, Turn };

struct Token {
  double value = 0;
  Unit unit = Unit::None;
};

// Only the six ASCII whitespace characters count, so the result does not depend on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the index of the first non-digit at or after `at`. It equals `at` when there is no digit
// there.
std::size_t digitsFrom(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// sign, digits with an optional fraction or a leading point, exponent, unit.
std::optional<Token> readToken(std::string_view text) {
  // The whole text must be one number followed by nothing or by exactly one known unit, so input
  // such as "5px" or "5 %" is rejected.
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t integerEnd = digitsFrom(text, at);
  std::size_t end = integerEnd;
  // A point must be followed by at least one digit: ".5" is read, "5." is not.
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = digitsFrom(text, end + 1);
    if (fractionEnd == end + 1) return std::nullopt;
    end = fractionEnd;
  } else if (integerEnd == at) {
    return std::nullopt;
  }
  // Only a lowercase e is recognised. parseColor lowercases its input first, so "1E2" still reads.
  // An exponent needs a digit, so "1e" and "1em" fail.
  if (end < text.size() && text[end] == 'e') {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digitsFrom(text, exponent);
    if (exponentEnd == exponent) return std::nullopt;
    end = exponentEnd;
  }
  Token token;
  // strtod gets only the prefix that was already checked. An overflow such as 1e999 comes back as
  // infinity and is refused on the next line.
  token.value = std::strtod(std::string(text.substr(0, end)).c_str(), nullptr);
  if (!std::isfinite(token.value)) return std::nullopt;
  const std::string_view unit = text.substr(end);
  if (unit.empty())
    token.unit = Unit::None;
  else if (unit == "%")
    token.unit = Unit::Percent;
  else if (unit == "deg")
    token.unit = Unit::Deg;
  else if (unit == "rad")
    token.unit = Unit::Rad;
  else if (unit == "grad")
    token.unit = Unit::Grad;
  else if (unit == "turn")
    token.unit = Unit::Turn;
  else
    return std::nullopt;
  return token;
}

std::optional<Token> readPart(std::string_view part) { return readToken(part); }

// A number, or a percentage of `whole`.
std::optional<double> scalar(const Token& token, double whole) {
  // A percentage is taken as a share of `whole`. For example, 50% of 255 is 127.5. Angle units are
  // refused.
  if (token.unit == Unit::None) return token.value;
  if (token.unit == Unit::Percent) return token.value / 100 * whole;
  return std::nullopt;
}

// A bare number means degrees, and a percentage is refused. The result wraps into [0, 360): -120
// becomes 240, and adding 0.0 turns -0 into 0.
std::optional<double> hue(const Token& token) {
  double degrees = 0;
  switch (token.unit) {
    case Unit::None:
    case Unit::Deg: degrees = token.value; break;
    case Unit::Rad: degrees = token.value * 180 / M_PI; break;
    // There are 400 grad in a full turn, so each grad is 0.9 degrees.
    case Unit::Grad: degrees = token.value * 0.9; break;
    case Unit::Turn: degrees = token.value * 360; break;
    case Unit::Percent: return std::nullopt;
  }
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360 : degrees + 0.0;
}

// Saturation, lightness, whiteness and blackness: "50" and "50%" are both 50.
std::optional<double> percentage(const Token& token) {
  // The percent sign is optional. Range checks are left to each caller, since hwb and hsl use
  // different bounds.
  if (token.unit != Unit::None && token.unit != Unit::Percent) return std::nullopt;
  return token.value;
}

// Channels stay as raw tokens so that each colour function can apply its own unit rules. Alpha
// defaults to 1 when none is given.
struct Arguments {
  std::vector<Token> channels;
  double alpha = 1;
};

// Empty parts are kept: n separators give n + 1 parts, and an empty text gives one empty part.
// Callers rely on this to catch "1, 2, , 3".
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at)
    if (at == text.size() || text[at] == separator) {
      parts.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  return parts;
}

// A bare number or a percentage of 1, clamped to 0..1. So "2" becomes 1 and "50%" becomes 0.5,
// while "1deg" is refused.
std::optional<double> readAlpha(std::string_view text) {
  auto token = readPart(text);
  if (!token) return std::nullopt;
  auto value = scalar(*token, 1);
  if (!value) return std::nullopt;
  return std::clamp(*value, 0.0, 1.0);
}

// Any comma selects the comma syntax. So a mixed form such as "255 0 0, 0.5" splits into only two
// parts and is rejected.
std::optional<Arguments> readArguments(std::string_view inside) {
  std::vector<std::string_view> channelTexts;
  std::optional<std::string_view> alphaText;
  if (inside.find(',') != std::string_view::npos) {
    auto parts = splitAt(inside, ',');
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    for (auto& part : parts) {
      part = trim(part);
      if (part.empty()) return std::nullopt;
    }
    if (parts.size() == 4) alphaText = parts[3];
    channelTexts.assign(parts.begin(), parts.begin() + 3);
  } else {
    auto halves = splitAt(inside, '/');
    // More than one slash is refused. An empty alpha after the slash is refused just below.
    if (halves.size() > 2) return std::nullopt;
    if (halves.size() == 2) {
      alphaText = trim(halves[1]);
      if (alphaText->empty()) return std::nullopt;
    }
    std::string_view rest = halves[0];
    while (true) {
      rest = trim(rest);
      if (rest.empty()) break;
      std::size_t end = 0;
      while (end < rest.size() && !isSpace(rest[end])) ++end;
      channelTexts.push_back(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    // The space syntax needs exactly three whitespace-separated channels, for example "rgb(1 2)"
    // fails.
    if (channelTexts.size() != 3) return std::nullopt;
  }
  Arguments arguments;
  for (std::string_view text : channelTexts) {
    auto token = readPart(text);
    if (!token) return std::nullopt;
    arguments.channels.push_back(*token);
  }
  if (alphaText) {
    auto alpha = readAlpha(*alphaText);
    if (!alpha) return std::nullopt;
    arguments.alpha = *alpha;
  }
  return arguments;
}

// The range is checked before rounding, so 255.4 is refused while 254.6 rounds up to 255. Each
// channel may be a number or a percentage independently of the others.
std::optional<Color> rgbFunction(const Arguments& args) {
  int bytes[3];
  for (int i = 0; i < 3; ++i) {
    auto value = scalar(args.channels[i], 255);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    bytes[i] = static_cast<int>(js::mathRound(*value));
  }
  return makeColor({bytes[0], bytes[1], bytes[2]}, args.alpha);
}

std::optional<Color> hslFunction(const Arguments& args) {
  auto h = hue(args.channels[0]);
  auto s = percentage(args.channels[1]);
  auto l = percentage(args.channels[2]);
  // Any finite hue is accepted after wrapping. Saturation and lightness must each lie in 0..100,
  // so 101% fails.
  if (!h || !s || !l || *s < 0 || *s > 100 || *l < 0 || *l > 100) return std::nullopt;
  return fromHsl({*h, *s, *l}, args.alpha);
}

std::optional<Color> hwbFunction(const Arguments& args) {
  auto h = hue(args.channels[0]);
  auto white = percentage(args.channels[1]);
  auto black = percentage(args.channels[2]);
  // Only negative values are refused. When whiteness plus blackness reaches 1, the colour is a
  // grey with level w/(w+b): 60% and 60% give 0.5 × 255 = 127.5, which rounds to 128, giving
  // #808080.
  if (!h || !white || !black || *white < 0 || *black < 0) return std::nullopt;
  const double w = *white / 100, b = *black / 100;
  if (w + b >= 1) {
    const int grey = static_cast<int>(js::mathRound(w / (w + b) * 255));
    return makeColor({grey, grey, grey}, args.alpha);
  }
  // Starts from the fully saturated hue at 50% lightness, scales it by the remaining 1 − w − b and
  // lifts it by w.
  const Rgb pure = fromHsl({*h, 100, 50}).rgb;
  auto mix = [&](int c) { return static_cast<int>(js::mathRound((c / 255.0 * (1 - w - b) + w) * 255)); };
  return makeColor({mix(pure.r), mix(pure.g), mix(pure.b)}, args.alpha);
}

// A bare number or a percentage of 1, clamped to 0..1, so 150% becomes 1.
std::optional<double> okLightness(const Token& token) {
  auto value = scalar(token, 1);
  if (!value) return std::nullopt;
  return std::clamp(*value, 0.0, 1.0);
}

std::optional<Color> oklchFunction(const Arguments& args) {
  auto l = okLightness(args.channels[0]);
  // 100% chroma means 0.4. A negative chroma becomes 0. The hue is turned into radians to give the
  // a and b axes.
  auto c = scalar(args.channels[1], 0.4);
  auto h = hue(args.channels[2]);
  if (!l || !c || !h) return std::nullopt;
  const double chroma = std::max(0.0, *c), radians = *h * M_PI / 180;
  return makeColor(fromOkLab({*l, chroma * std::cos(radians), chroma * std::sin(radians)}), args.alpha);
}

std::optional<Color> oklabFunction(const Arguments& args) {
  auto l = okLightness(args.channels[0]);
  // a and b percentages also scale against 0.4 but are not clamped.
  auto a = scalar(args.channels[1], 0.4);
  auto b = scalar(args.channels[2], 0.4);
  if (!l || !a || !b) return std::nullopt;
  return makeColor(fromOkLab({*l, *a, *b}), args.alpha);
}

// Lowercase letters only, which works because parseColor lowercases its input first. Returns -1
// for a non-hex character.
int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> hexColor(std::string_view text) {
  // Without '#', only the 6- and 8-digit forms are read, so "fff" is invalid while "ffffff" is
  // white.
  const bool hash = !text.empty() && text.front() == '#';
  if (hash) text.remove_prefix(1);
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  if (!hash && n < 6) return std::nullopt;
  int values[4] = {0, 0, 0, 255};
  // In the 3- and 4-digit forms each digit is doubled ("a" reads as 0xaa). The alpha byte stays
  // 255 unless a fourth value is given.
  const bool doubled = n <= 4;
  for (std::size_t i = 0; i < (doubled ? n : n / 2); ++i) {
    const int high = hexDigit(text[doubled ? i : 2 * i]);
    const int low = hexDigit(text[doubled ? i : 2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    values[i] = high * 16 + low;
  }
  return makeColor({values[0], values[1], values[2]}, values[3] / 255.0);
}

}  // namespace

// Tries, in order: the keyword transparent (black with alpha 0), a named colour, hex, and finally
// the function forms. Input is trimmed and lowercased first, so "  Tomato " and "HSLA(" both work.
std::optional<Color> parseColor(std::string_view input) {
  std::string text(trim(input));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "transparent") return makeColor({0, 0, 0}, 0);
  if (auto named = namedColor(text)) return makeColor(*named);
  if (auto hex = hexColor(text)) return hex;
  const std::size_t open = text.find('(');
  // An empty text has no '(', so the check returns before back() is read. A name followed by a
  // space, as in "rgb (", leaves a name that matches nothing.
  if (open == std::string::npos || text.back() != ')') return std::nullopt;
  const std::string name = text.substr(0, open);
  // The text between the first '(' and the final ')'.
  auto args = readArguments(std::string_view(text).substr(open + 1, text.size() - open - 2));
  if (!args) return std::nullopt;
  if (name == "rgb" || name == "rgba") return rgbFunction(*args);
  if (name == "hsl" || name == "hsla") return hslFunction(*args);
  if (name == "hwb") return hwbFunction(*args);
  if (name == "oklch") return oklchFunction(*args);
  if (name == "oklab") return oklabFunction(*args);
  return std::nullopt;
}

}  // namespace brambix::color_palette
