/*
 * Steps a stored tilt toward the held arrow's side, reaching 0.4 from level in 0.2 seconds; both
 * arrows held together cancel to level.
 */
#include "engine/backend/sdl/KeyboardTilt.h"

#include "engine/core/Input.h"
#include "engine/math/Mathf.h"

namespace engine {

void KeyboardTilt::Update(Input& input, float seconds) {
  bool left = input.GetKey("LeftArrow"), right = input.GetKey("RightArrow");
  float target = left == right ? 0.0f : (left ? -kFullTilt : kFullTilt);
  x_ = Mathf::MoveTowards(x_, target, kTiltRate * seconds);
  Vec3 a = input.Acceleration();
  input.SetAcceleration({x_, a.y, a.z});
}

}  // namespace engine
