/*
 * Turns text into a colour and back. Parse hands text with a leading '#' straight to the hex
 * reader and looks other text up in a table of names, whose hex values go through the same reader.
 * In the other direction channels are clamped to 0 to 1, rounded to bytes and printed as hex
 * digits.
 */
#include "engine/ui/HtmlColor.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};

// Names must be in lower case, because SameLetters lowers only the text being looked up. Each hex
// value needs its '#', since Parse drops the first character.
constexpr std::array<NamedColor, 23> kNamed{{
    {"aqua", "#00FFFF"},    {"black", "#000000"},    {"blue", "#0000FF"},      {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},    {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"},   {"green", "#008000"},
    {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},       {"silver", "#C0C0C0"},
    {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  bool shortForm = n <= 4;
  size_t channels = shortForm ? n : n / 2;
  // Alpha stays 1 when the text gives only three channels.
  float values[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < channels; ++i) {
    // The short form reads each digit twice: "F80" gives 15 * 16 + 15 = 255, 8 * 16 + 8 = 136 and
    // 0, the same as "FF8800".
    int hi = HexDigit(digits[shortForm ? i : 2 * i]);
    int lo = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    values[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{values[0], values[1], values[2], values[3]};
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters where char is signed: std::tolower is undefined for negative values other
    // than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

int Byte(float channel) { return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

}  // namespace

std::optional<Color> HtmlColor::Parse(std::string_view text) {
  if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1));
  for (const NamedColor& named : kNamed) {
    if (SameLetters(text, named.name)) return ParseHex(named.hex.substr(1));
  }
  return std::nullopt;
}

std::string HtmlColor::ToHexRGB(const Color& color) { return ToHexRGBA(color).substr(0, 6); }

std::string HtmlColor::ToHexRGBA(const Color& color) {
  // Eight digits and the terminating zero.
  char buffer[9];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  return buffer;
}

}  // namespace engine
