/*
 * Adds each frame's turn to a running angle and writes it back.
 */
#include "screens/RotationObject.h"

#include "engine/core/Time.h"

namespace Orvane {

void RotationObject::Update() {
  angle += engine::Vec3{X, Y, Z} * engine::Time::deltaTime();
  transform().SetLocalEulerAngles(angle);
}

}  // namespace Orvane
