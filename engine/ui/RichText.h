#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun& o) const { return text == o.text && color == o.color; }
};

// Rich text with colour tags: "<color=#FF0000>Require</color> 3/5" or "<color=red>...".
// Tags nest. A tag whose colour does not parse, and a closing tag with nothing open, are shown
// as they are written; a tag left open colours the rest of the text. A tag's colour keeps its
// own RGB and multiplies its alpha by the text's.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
  // The text without its tags.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
