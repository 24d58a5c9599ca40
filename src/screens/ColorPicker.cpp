/*
 * Converts between touches, pixels of the wheel picture and hex colours. A press or drag becomes a
 * local point, then a pixel, then a hex string for the garage; SetIconPicker goes the other way
 * and searches the picture for a given colour. Both count rows from the bottom through FromBottom,
 * so the marker and the sampled pixel agree.
 */
#include "screens/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ui/UIManager.h"
#include "engine/math/Mathf.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "ride/progression/GarageManager.h"
#include "screens/GarageUI.h"

namespace Orvane {

namespace {

constexpr float kMatchTolerance = 0.1f;

// Clamping first keeps each channel within two hex digits, which HexOf's eight-byte buffer relies
// on: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
int Channel(float value) {
  return static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));  // halves to even
}

bool Near(const engine::Color& a, const engine::Color& b) {
  return std::fabs(a.r - b.r) < kMatchTolerance && std::fabs(a.g - b.g) < kMatchTolerance &&
         std::fabs(a.b - b.b) < kMatchTolerance && std::fabs(a.a - b.a) < kMatchTolerance;
}

// Rows of the picture counted from the bottom, as the wheel's local space runs.
engine::Color FromBottom(const engine::Bitmap& picture, int x, int y) { return picture.At(x, picture.height() - 1 - y); }

}  // namespace

std::string ColorPicker::HexOf(const engine::Color& color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  return text;
}

engine::Color ColorPicker::PixelAt(const engine::Bitmap& picture, const engine::Rect& rect, engine::Vec2 local) {
  auto index = [](float offset, float extent, int pixels) {
    // With a width of 200 over 100 pixels, offset 50 gives pixel 25, and the far edge gives 100,
    // clamped to 99. An empty extent gives 0 instead of a division by zero.
    const float scaled = extent > 0 ? offset * static_cast<float>(pixels) / extent : 0;
    return std::clamp(static_cast<int>(scaled), 0, pixels - 1);
  };
  return FromBottom(picture, index(local.x - rect.x, rect.width, picture.width()),
                    index(local.y - rect.y, rect.height, picture.height()));
}

const engine::Bitmap* ColorPicker::Picture() const {
  return rawImage ? engine::SpriteLibrary::Current().Picture(rawImage->sprite) : nullptr;
}

void ColorPicker::OnPointerDown(engine::PointerEventData& data) { Pick(data.position, false); }

void ColorPicker::OnDrag(engine::PointerEventData& data) { Pick(data.position, true); }

void ColorPicker::Pick(engine::Vec2 screen, bool clampToWheel) {
  engine::RectTransform* rect = rawImage ? rawImage->rectTransform() : nullptr;
  const engine::Bitmap* picture = Picture();
  engine::Vec2 local;
  if (!rect || !picture || !rect->ScreenPointToLocalPoint(screen, local)) return;
  const engine::Rect area = rect->rect();
  // A drag can run off the wheel, so its point is held to the rectangle and the marker stays
  // inside. PixelAt clamps only the index it samples, not this point.
  if (clampToWheel) {
    local = {std::clamp(local.x, area.x, area.x + area.width), std::clamp(local.y, area.y, area.y + area.height)};
  }
  const engine::Color color = PixelAt(*picture, area, local);
  if (iconPicker) iconPicker->SetAnchoredPosition(local);
  currentPositionColor = local;
  if (previewColor) previewColor->color = {color.r, color.g, color.b, 1};
  currentHexColor = HexOf(color);
  if (GarageManager* garage = GarageManager::Instance()) garage->ChangeColor(currentHexColor);
  UIManager* ui = UIManager::Instance();
  if (GarageUI* screen = ui ? ui->GetUI<GarageUI>() : nullptr) screen->SetActiveButton(false);
}

void ColorPicker::SetIconPicker(const std::string& hex) {
  std::optional<engine::Color> color = engine::HtmlColor::Parse(hex);
  if (!color) return;
  engine::Vec2 marker{0, 0};
  const engine::Bitmap* picture = Picture();
  engine::RectTransform* rect = rawImage ? rawImage->rectTransform() : nullptr;
  if (picture && rect) {
    const engine::Rect area = rect->rect();
    // The scan goes from the bottom row up and left to right, and takes the first pixel within
    // tolerance, not the closest. Pixel column 25 of 100, in an area 200 wide starting at -100,
    // puts the marker at -50.
    for (int y = 0; y < picture->height(); ++y) {
      int x = 0;
      while (x < picture->width() && !Near(FromBottom(*picture, x, y), *color)) ++x;
      if (x < picture->width()) {
        marker = {area.x + area.width * static_cast<float>(x) / static_cast<float>(picture->width()),
                  area.y + area.height * static_cast<float>(y) / static_cast<float>(picture->height())};
        break;
      }
    }
  }
  if (iconPicker) iconPicker->SetAnchoredPosition(marker);
  if (previewColor) previewColor->color = *color;
}

void ColorPicker::Refs(engine::RefVisitor& visit) {
  visit(rawImage);
  visit(iconPicker);
  visit(previewColor);
}

}  // namespace Orvane
