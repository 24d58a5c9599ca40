#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// How big a font's glyphs are, in the units the text is laid out in.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t codepoint) const = 0;
  virtual float LineHeight() const = 0;
  virtual float Ascent() const = 0;
};

// A glyph placed in its rectangle: the pen position on the baseline, origin at the rectangle's
// lower left, y up.
struct LaidGlyph {
  char32_t codepoint;
  float x, y;
  Color color;
};

// Lays coloured runs of text into a rectangle: words wrap at its width (a word longer than a
// line stands alone), "\n" breaks a line, and the block of lines sits where the alignment says.
// Lines that do not fit the height still show, below or above it.
class TextLayout {
 public:
  static std::vector<LaidGlyph> Lay(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, float width,
                                    float height, TextAnchor alignment);
  // The codepoints of UTF-8 text; a malformed byte reads as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
};

}  // namespace engine
