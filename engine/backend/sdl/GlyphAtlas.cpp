/*
 * Rasterises glyphs on first request and packs them left to right into shelves of one texture,
 * remembering where each landed. A caller turns its wanted size into a step with RoundedSize, gets
 * the sized font from Font, and passes it to Get, which uploads a glyph once per size and
 * codepoint. When the shelves run out, the packing starts again from the top and the generation
 * count rises.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/backend/sdl/ForeignAllocations.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Tried in order, so the bold face wins when both are installed.
const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

float GlyphAtlas::SizedFont::Advance(char32_t codepoint) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
  return static_cast<float>(advance);
}

GlyphAtlas::GlyphAtlas() {
  ForeignAllocations foreign;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning(std::string("[Text] No text drawing: ") + TTF_GetError());
    return;
  }
  for (const char* path : kFontPaths) {
    if (std::filesystem::exists(path)) {
      fontPath_ = path;
      break;
    }
  }
  if (fontPath_.empty()) {
    Log::Warning("[Text] No DejaVu font found (fonts-dejavu-core): texts are not drawn");
    return;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<unsigned char> empty(size_t(kSize) * kSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A single covered texel in the corner for untextured shapes to sample.
  unsigned char full = 255;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &full);
  // Packing starts at x = 2, leaving an empty column beside the covered texel so that linear
  // filtering does not mix it into the first glyph.
  shelfX_ = 2;
}

GlyphAtlas::~GlyphAtlas() {
  fonts_.clear();
  if (texture_) glDeleteTextures(1, &texture_);
}

// Steps widen with size: whole pixels up to 24, even sizes up to 48 (25 becomes 26), then the
// nearest multiple of 4 (49 becomes 48, 50 becomes 52).
int GlyphAtlas::RoundedSize(float pixels) {
  int px = static_cast<int>(std::lround(std::clamp(pixels, 4.0f, 160.0f)));
  if (px <= 24) return px;
  if (px <= 48) return (px + 1) / 2 * 2;
  return (px + 2) / 4 * 4;
}

const GlyphAtlas::SizedFont& GlyphAtlas::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return *it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  auto sized = std::make_unique<SizedFont>(font, pixelSize);
  return *fonts_.emplace(pixelSize, std::move(sized)).first->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const SizedFont& font, char32_t codepoint) {
  auto key = std::make_pair(font.pixelSize(), codepoint);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph glyph;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered =
      font.font() ? TTF_RenderGlyph32_Blended(font.font(), static_cast<Uint32>(codepoint), white) : nullptr;
  // A glyph that cannot be rendered is remembered as an empty one, so it is not tried again on
  // each request.
  if (!rendered) return glyphs_[key] = glyph;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  int w = surface->w, h = surface->h;
  // The extra 1 keeps a gap between neighbours: at shelfX_ 2030 a glyph 20 wide needs 2051 texels,
  // so it opens a new shelf below the tallest glyph of this one.
  if (shelfX_ + w + 1 > kSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 > kSize) {
    // This drops every stored glyph, so references and coordinates obtained earlier no longer
    // hold; callers notice by comparing generation().
    Clear();
  }
  std::vector<unsigned char> coverage(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch because a surface may pad them; byte 3 of each RGBA32 pixel is its
    // alpha, which is the coverage.
    const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) coverage[size_t(y) * w + x] = row[x * 4 + 3];
  }
  SDL_FreeSurface(surface);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
  glyph = {static_cast<float>(shelfX_) / kSize, static_cast<float>(shelfY_) / kSize,
           static_cast<float>(shelfX_ + w) / kSize, static_cast<float>(shelfY_ + h) / kSize, w, h};
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return glyphs_[key] = glyph;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  shelfX_ = 2;
  shelfY_ = 0;
  shelfHeight_ = 0;
  ++generation_;
}

}  // namespace engine
