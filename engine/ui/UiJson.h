#pragma once
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnimatedProperty.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A fault in a layout description, with what was wrong.
class UiLayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading the values of layout descriptions; every reader throws UiLayoutError on a bad value.
class UiJson {
 public:
  using Json = nlohmann::json;

  static float Number(const Json& value, const char* what);
  static int Integer(const Json& value, const char* what);
  static bool Flag(const Json& value, const char* what);
  static std::string String(const Json& value, const char* what);
  // [x, y]
  static Vec2 Vector2(const Json& value, const char* what);
  // [x, y, z], [x, y] (z 1) or one number for all three.
  static Vec3 Vector3(const Json& value, const char* what);
  // "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b, a] in 0..1.
  static Color ColorOf(const Json& value, const char* what);
  static TextAnchor Anchor(const Json& value);
  static Ease EaseOf(const Json& value);
  static LoopType Loop(const Json& value);
  // "position", "scale", "rotation", "alpha", "color", "active".
  static AnimatedProperty Property(const Json& value);
  // An animated value of that property, written as for the property.
  static AnimatedValue Value(AnimatedProperty property, const Json& value);

  // Names mapped to values, read case-insensitively.
  template <class E>
  static E Named(const Json& value, const std::map<std::string, E>& names, const char* what);

  // Logs a warning for every key of object not among the known ones (a misspelt key).
  static void WarnUnknownKeys(const Json& object, std::initializer_list<const char*> known, const std::string& where);

 private:
  static std::string Lower(std::string text);
};

template <class E>
E UiJson::Named(const Json& value, const std::map<std::string, E>& names, const char* what) {
  std::string name = Lower(String(value, what));
  auto it = names.find(name);
  if (it == names.end()) throw UiLayoutError(std::string("unknown ") + what + " \"" + value.get<std::string>() + "\"");
  return it->second;
}

}  // namespace engine
