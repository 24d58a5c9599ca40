#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Orvane {

// The paint tab's colour wheel: a touch or drag picks the picture's pixel under the finger,
// paints the garage bike with it as a preview and offers the paint job.
class ColorPicker : public engine::ComponentOf<ColorPicker>,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler {
 public:
  engine::Ref<engine::Image> rawImage;
  engine::Ref<engine::RectTransform> iconPicker;
  engine::Vec2 currentPositionColor;
  std::string currentHexColor;
  engine::Ref<engine::Image> previewColor;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  // Puts the marker on the wheel's first pixel of that colour (the centre without one); text
  // that is not a colour changes nothing.
  void SetIconPicker(const std::string& hex);
  void Refs(engine::RefVisitor& visit) override;

  // "#RRGGBB", each channel clamped to 0..1 and taken to the nearest of 0..255, halves to even.
  static std::string HexOf(const engine::Color& color);
  // The picture's pixel under a local point of a rectangle, the point clamped into the picture.
  static engine::Color PixelAt(const engine::Bitmap& picture, const engine::Rect& rect, engine::Vec2 local);

 private:
  const engine::Bitmap* Picture() const;
  void Pick(engine::Vec2 screen, bool clampToWheel);
};

}  // namespace Orvane
