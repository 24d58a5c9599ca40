/*
 * Splits tagged text into runs of one colour in a single pass, with a stack of open colours whose
 * top colours the next character.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/HtmlColor.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The colour of an opening tag at the start of text, and the tag's length.
bool ReadOpenTag(std::string_view text, const Color& baseColor, Color& color, size_t& length) {
  if (text.substr(0, kOpen.size()) != kOpen) return false;
  size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  // For "<color=red>" the '>' is at 10, so the value is the 3 characters from 7 and the tag's
  // length is 11.
  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  auto parsed = HtmlColor::Parse(value);
  if (!parsed) return false;
  // Nested tags multiply by the text's alpha, not the outer tag's: 0.5 in a text of 0.5 gives
  // 0.25.
  color = parsed->WithAlpha(parsed->a * baseColor.a);
  length = end + 1;
  return true;
}

void Append(std::vector<TextRun>& runs, char c, const Color& color) {
  if (runs.empty() || !(runs.back().color == color)) runs.push_back({std::string(), color});
  runs.back().text.push_back(c);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  size_t i = 0;
  while (i < text.size()) {
    std::string_view rest = text.substr(i);
    Color color;
    size_t length = 0;
    if (ReadOpenTag(rest, baseColor, color, length)) {
      open.push_back(color);
      i += length;
    } else if (!open.empty() && rest.substr(0, kClose.size()) == kClose) {
      open.pop_back();
      i += kClose.size();
    } else {
      // A tag that was refused loses nothing: its '<' is added as text and the scan goes on with
      // the next character.
      Append(runs, text[i], open.empty() ? baseColor : open.back());
      ++i;
    }
  }
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text, Color::White())) plain += run.text;
  return plain;
}

}  // namespace engine
