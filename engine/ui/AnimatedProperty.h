#pragma once
#include <array>

namespace engine {

class GameObject;

// The properties of a UI object that animations drive, read and written as up to four numbers:
//   AnchoredPosition x y; LocalScale x y z; RotationZ degrees (-180..180); Alpha (the canvas
//   group's, else the graphics'); Color r g b a (the graphics'); Active on when above 0.5.
enum class AnimatedProperty { AnchoredPosition, LocalScale, RotationZ, Alpha, Color, Active };

using AnimatedValue = std::array<float, 4>;

AnimatedValue ReadAnimated(const GameObject& object, AnimatedProperty property);
void WriteAnimated(GameObject& object, AnimatedProperty property, const AnimatedValue& value);

}  // namespace engine
