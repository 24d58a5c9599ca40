#pragma once
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/render/TextLayout.h"

namespace engine {

// Glyphs of the DejaVu font rasterised by SDL2_ttf into one texture of coverage values, at the
// pixel sizes text is drawn at (rounded to a few steps so that zooming text does not fill it).
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the texture
    int width = 0, height = 0;              // pixels, the top edge at the font's ascent
  };

  // A font at one pixel size.
  class SizedFont : public GlyphMetrics {
   public:
    SizedFont(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}
    ~SizedFont() override { TTF_CloseFont(font_); }
    float Advance(char32_t codepoint) const override;
    float LineHeight() const override { return static_cast<float>(TTF_FontLineSkip(font_)); }
    float Ascent() const override { return static_cast<float>(TTF_FontAscent(font_)); }
    int pixelSize() const { return pixelSize_; }
    TTF_Font* font() const { return font_; }

   private:
    TTF_Font* font_;
    int pixelSize_;
  };

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False (one warning logged) when no font could be loaded: text is then not drawn.
  bool valid() const { return !fontPath_.empty(); }
  static int RoundedSize(float pixels);
  // The font at a rounded pixel size.
  const SizedFont& Font(int pixelSize);
  const Glyph& Get(const SizedFont& font, char32_t codepoint);
  GLuint texture() const { return texture_; }
  // Counts the times the texture was full and started again (glyphs taken before are stale).
  int generation() const { return generation_; }

 private:
  void Clear();

  std::string fontPath_;
  GLuint texture_ = 0;
  std::map<int, std::unique_ptr<SizedFont>> fonts_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int generation_ = 0;
};

}  // namespace engine
