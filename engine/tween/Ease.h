#pragma once

namespace engine {

// The standard easing curves. Each maps progress 0..1 to 0 at the start and 1 at the end; Back and
// Elastic overshoot on the way.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of progress t (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace engine
