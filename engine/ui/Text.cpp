/*
 * Gives a label's string as coloured runs or plain text, parsing tags only with richText.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  if (!richText) {
    // Empty plain text gives no run, not an empty one.
    if (text.empty()) return {};
    return {TextRun{text, color}};
  }
  return RichText::Parse(text, color);
}

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

}  // namespace engine
