/*
 * Converts between colour text and float channels from 0 to 1. Parsing goes by length to tell one
 * digit per channel from two, and writing clamps and rounds each channel to a byte before printing
 * two digits.
 */
#include "core/data/HtmlColor.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Orvane {
namespace {

// Gives -1 for a character that is not a hex digit, which the parser takes as a refusal of the
// whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ToByte(float channel) { return static_cast<int>(std::lround(engine::Mathf::Clamp01(channel) * 255.0f)); }

void AppendByte(std::string& text, int byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  text += kDigits[byte >> 4];
  text += kDigits[byte & 15];
}

}  // namespace

std::optional<engine::Color> HtmlColor::TryParse(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  const size_t length = text.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
  const bool shortForm = length <= 4;
  const size_t channels = shortForm ? length : length / 2;
  // Starts at 1 so that a form without alpha comes out opaque.
  std::array<float, 4> values{1, 1, 1, 1};
  for (size_t i = 0; i < channels; ++i) {
    int byte = 0;
    if (shortForm) {
      int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      // Multiplying by 17 doubles the digit, as digit * 16 + digit: F gives 255 and 8 gives 136,
      // the same as "88".
      byte = digit * 17;
    } else {
      int high = HexDigit(text[2 * i]);
      int low = HexDigit(text[2 * i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      byte = high * 16 + low;
    }
    values[i] = byte / 255.0f;
  }
  return engine::Color(values[0], values[1], values[2], values[3]);
}

std::string HtmlColor::ToHtmlStringRGB(const engine::Color& color) {
  std::string text = "#";
  for (float channel : {color.r, color.g, color.b}) AppendByte(text, ToByte(channel));
  return text;
}

std::string HtmlColor::ToHtmlStringRGBA(const engine::Color& color) {
  std::string text = ToHtmlStringRGB(color);
  AppendByte(text, ToByte(color.a));
  return text;
}

}  // namespace Orvane
