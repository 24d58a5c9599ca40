/*
 * Turns coloured runs into placed glyphs. Lay decodes all runs into one list of letters, so a word
 * may change colour midway and still wrap as a whole; Wrap splits that list into lines, and Lay
 * then aligns each line and the block.
 */
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

struct Letter {
  char32_t codepoint;
  Color color;
  float advance;
};

using Line = std::vector<Letter>;

float WidthOf(const Line& line) {
  float w = 0;
  for (const Letter& l : line) w += l.advance;
  return w;
}

// Breaks letters into lines no wider than width where spaces allow.
std::vector<Line> Wrap(const std::vector<Letter>& letters, float width) {
  // Starts with one line, so empty text still counts as one line high, and a final newline adds an
  // empty one.
  std::vector<Line> lines(1);
  float x = 0;
  size_t lastSpace = std::string::npos;  // in the current line
  for (const Letter& letter : letters) {
    Line& line = lines.back();
    if (letter.codepoint == U'\n') {
      lines.emplace_back();
      x = 0;
      lastSpace = std::string::npos;
      continue;
    }
    line.push_back(letter);
    x += letter.advance;
    // A space never causes a break itself, so trailing spaces may run past the width.
    if (letter.codepoint == U' ') {
      lastSpace = line.size() - 1;
      continue;
    }
    // Breaks at the last space once a letter overflows. With unit-wide letters and width 5, "ab
    // cde f" overflows at e and becomes "ab" and "cde f". Without a space the word runs on.
    if (x > width && lastSpace != std::string::npos) {
      Line rest(line.begin() + static_cast<long>(lastSpace) + 1, line.end());
      line.resize(lastSpace);  // the space at the break goes
      lines.push_back(std::move(rest));
      // The moved part counts towards the new line's width; it holds no space, as it began after
      // the last one.
      x = WidthOf(lines.back());
      lastSpace = std::string::npos;
    }
  }
  return lines;
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto byte = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes, or -1 if it cannot start a
    // sequence.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Strips the length marker: two extra bytes leave the mask 0x0F, so the lead gives 4 bits and
    // each later byte adds 6.
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Skips just one byte, so a valid character right after the bad one is still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::vector<LaidGlyph> TextLayout::Lay(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, float width,
                                       float height, TextAnchor alignment) {
  std::vector<Letter> letters;
  for (const TextRun& run : runs) {
    for (char32_t cp : Decode(run.text)) {
      if (cp == U'\r') continue;
      letters.push_back({cp, run.color, cp == U'\n' ? 0.0f : metrics.Advance(cp)});
    }
  }
  std::vector<Line> lines = Wrap(letters, width);
  Vec2 anchor = AnchorFractions(alignment);
  float lineHeight = metrics.LineHeight();
  float blockHeight = lineHeight * static_cast<float>(lines.size());
  // With y up, fraction 0 puts the block at the top and 1 at the bottom. Height 100, two lines of
  // 20 and 0.5 give 100 - 30 = 70.
  float top = height - (height - blockHeight) * anchor.y;
  std::vector<LaidGlyph> laid;
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = (width - WidthOf(lines[i])) * anchor.x;
    float baseline = top - metrics.Ascent() - lineHeight * static_cast<float>(i);
    for (const Letter& l : lines[i]) {
      if (l.codepoint != U' ') laid.push_back({l.codepoint, x, baseline, l.color});
      x += l.advance;
    }
  }
  return laid;
}

}  // namespace engine
