/*
 * Builds tweens for fill, alpha, scale and local position. Each start value is passed as a
 * function that reads the object, and the lambdas hold their own Ref and test it, so an object
 * that goes away mid-tween is skipped. The owner becomes the tween's target, which is what Kill
 * looks for, and the returned handle lets callers add an ease or a delay.
 */
#include "screens/ScreenTweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

engine::TweenHandle ScreenTweens::Fill(const engine::Ref<engine::Image>& image, float to, float seconds,
                                       const void* owner) {
  return engine::TweenManager::Current()
      .TweenFloat([image] { return image ? image->fillAmount() : 0.0f; }, to, seconds,
                  [image](float amount) {
                    if (image) image->SetFillAmount(amount);
                  })
      .SetTarget(owner);
}

engine::TweenHandle ScreenTweens::Alpha(const engine::Ref<engine::Graphic>& graphic, float to, float seconds,
                                        const void* owner) {
  return engine::TweenManager::Current()
      .TweenFloat([graphic] { return graphic ? graphic->color.a : 0.0f; }, to, seconds,
                  [graphic](float alpha) {
                    // Only the alpha is written, so the graphic keeps its tint.
                    if (graphic) graphic->color.a = alpha;
                  })
      .SetTarget(owner);
}

engine::TweenHandle ScreenTweens::Scale(const engine::Ref<engine::GameObject>& object, float to, float seconds,
                                        const void* owner) {
  return engine::TweenManager::Current()
      .TweenVec3([object] { return object ? object->transform().localScale : engine::Vec3{1, 1, 1}; },
                 engine::Vec3{to, to, to}, seconds,
                 [object](engine::Vec3 scale) {
                   if (object) object->transform().localScale = scale;
                 })
      .SetTarget(owner);
}

engine::TweenHandle ScreenTweens::MoveLocal(const engine::Ref<engine::GameObject>& object, int axis, float to,
                                            float seconds, const void* owner) {
  auto read = [object, axis] {
    if (!object) return 0.0f;
    const engine::Vec3 p = object->transform().localPosition;
    return axis == 0 ? p.x : p.y;
  };
  return engine::TweenManager::Current()
      .TweenFloat(read, to, seconds,
                  [object, axis](float value) {
                    if (!object) return;
                    // Taken by reference so that only the chosen component changes and the other
                    // coordinates stay as they are. An axis other than 0 means y.
                    engine::Vec3& p = object->transform().localPosition;
                    (axis == 0 ? p.x : p.y) = value;
                  })
      .SetTarget(owner);
}

// Ends every tween tagged with this pointer, so it must be the same owner that was given when the
// tween was built.
void ScreenTweens::Kill(const void* owner) { engine::TweenManager::Current().KillTarget(owner); }

}  // namespace Orvane
