#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. With richText its colour tags colour parts of it (see RichText); without, the text
// shows exactly as written (player input).
class Text : public ComponentOf<Text, Graphic> {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;

  // The coloured runs to draw, in order.
  std::vector<TextRun> Runs() const;
  // What a reader sees: the text without tags (with richText), else the text itself.
  std::string PlainText() const;
};

}  // namespace engine
