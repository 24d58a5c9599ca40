/*
 * Scales the turn by the frame time, so its speed does not depend on the frame rate.
 */
#include "ride/endless/RotateItemIngame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RotateItemIngame::Update() { transform().Rotate({0, RotateSpeed * engine::Time::deltaTime(), 0}); }
