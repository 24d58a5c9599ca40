/*
 * Converts JSON values into the types the UI uses, checking the JSON type before reading. A value
 * of the wrong kind throws UiLayoutError with a message built from the caller's name for it, while
 * an unknown key only logs a warning. The compound readers are built on the simple ones, so a bad
 * element inside an array is reported under the name of the whole value.
 */
#include "engine/ui/UiJson.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/ui/HtmlColor.h"

namespace engine {

namespace {

std::string Describe(const char* what, const char* expected) { return std::string(what) + " should be " + expected; }

}  // namespace

// Whole numbers are accepted too: 3 reads as 3.0.
float UiJson::Number(const Json& value, const char* what) {
  if (!value.is_number()) throw UiLayoutError(Describe(what, "a number"));
  return value.get<float>();
}

int UiJson::Integer(const Json& value, const char* what) {
  // The check is on how the number is stored, so 3.0, which parses as a floating-point number, is
  // refused.
  if (!value.is_number_integer()) throw UiLayoutError(Describe(what, "a whole number"));
  return value.get<int>();
}

bool UiJson::Flag(const Json& value, const char* what) {
  // Nothing is converted to a flag: 0, 1 and "true" are all refused.
  if (!value.is_boolean()) throw UiLayoutError(Describe(what, "true or false"));
  return value.get<bool>();
}

std::string UiJson::String(const Json& value, const char* what) {
  if (!value.is_string()) throw UiLayoutError(Describe(what, "a string"));
  return value.get<std::string>();
}

Vec2 UiJson::Vector2(const Json& value, const char* what) {
  // The length must be exact. In [1, "a"] the length passes and Number then throws for the second
  // element.
  if (!value.is_array() || value.size() != 2) throw UiLayoutError(Describe(what, "[x, y]"));
  return {Number(value[0], what), Number(value[1], what)};
}

Vec3 UiJson::Vector3(const Json& value, const char* what) {
  // A single number fills all three axes, so a scale of 2 means (2, 2, 2).
  if (value.is_number()) {
    float v = value.get<float>();
    return {v, v, v};
  }
  if (!value.is_array() || value.size() < 2 || value.size() > 3) throw UiLayoutError(Describe(what, "[x, y, z]"));
  // With two elements z becomes 1, not 0, which leaves depth unscaled: [2, 3] reads as (2, 3, 1).
  return {Number(value[0], what), Number(value[1], what), value.size() == 3 ? Number(value[2], what) : 1.0f};
}

Color UiJson::ColorOf(const Json& value, const char* what) {
  // Four numbers are taken as red, green, blue and alpha without a range check. An array of
  // another length falls through to String, which throws because it is not a string.
  if (value.is_array() && value.size() == 4) {
    return {Number(value[0], what), Number(value[1], what), Number(value[2], what), Number(value[3], what)};
  }
  auto parsed = HtmlColor::Parse(String(value, what));
  if (!parsed) throw UiLayoutError(Describe(what, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a name)"));
  return *parsed;
}

TextAnchor UiJson::Anchor(const Json& value) {
  // The keys are written in lower case without separators. The table is static, so it is built
  // once, on the first call.
  static const std::map<std::string, TextAnchor> names{
      {"upperleft", TextAnchor::UpperLeft},       {"uppercenter", TextAnchor::UpperCenter},
      {"upperright", TextAnchor::UpperRight},     {"middleleft", TextAnchor::MiddleLeft},
      {"middlecenter", TextAnchor::MiddleCenter}, {"middleright", TextAnchor::MiddleRight},
      {"lowerleft", TextAnchor::LowerLeft},       {"lowercenter", TextAnchor::LowerCenter},
      {"lowerright", TextAnchor::LowerRight},
  };
  return Named(value, names, "alignment");
}

Ease UiJson::EaseOf(const Json& value) {
  static const std::map<std::string, Ease> names{
      {"linear", Ease::Linear},           {"insine", Ease::InSine},
      {"outsine", Ease::OutSine},         {"inoutsine", Ease::InOutSine},
      {"inquad", Ease::InQuad},           {"outquad", Ease::OutQuad},
      {"inoutquad", Ease::InOutQuad},     {"incubic", Ease::InCubic},
      {"outcubic", Ease::OutCubic},       {"inoutcubic", Ease::InOutCubic},
      {"inquart", Ease::InQuart},         {"outquart", Ease::OutQuart},
      {"inoutquart", Ease::InOutQuart},   {"inquint", Ease::InQuint},
      {"outquint", Ease::OutQuint},       {"inoutquint", Ease::InOutQuint},
      {"inexpo", Ease::InExpo},           {"outexpo", Ease::OutExpo},
      {"inoutexpo", Ease::InOutExpo},     {"incirc", Ease::InCirc},
      {"outcirc", Ease::OutCirc},         {"inoutcirc", Ease::InOutCirc},
      {"inback", Ease::InBack},           {"outback", Ease::OutBack},
      {"inoutback", Ease::InOutBack},     {"inelastic", Ease::InElastic},
      {"outelastic", Ease::OutElastic},   {"inoutelastic", Ease::InOutElastic},
      {"inbounce", Ease::InBounce},       {"outbounce", Ease::OutBounce},
      {"inoutbounce", Ease::InOutBounce},
  };
  return Named(value, names, "ease");
}

LoopType UiJson::Loop(const Json& value) {
  static const std::map<std::string, LoopType> names{
      {"restart", LoopType::Restart}, {"yoyo", LoopType::Yoyo}, {"incremental", LoopType::Incremental}};
  return Named(value, names, "loop type");
}

AnimatedProperty UiJson::Property(const Json& value) {
  // The layout's words differ from the enumerators: "position" means the anchored position and
  // "rotation" the turn about z.
  static const std::map<std::string, AnimatedProperty> names{
      {"position", AnimatedProperty::AnchoredPosition},
      {"scale", AnimatedProperty::LocalScale},
      {"rotation", AnimatedProperty::RotationZ},
      {"alpha", AnimatedProperty::Alpha},
      {"color", AnimatedProperty::Color},
      {"active", AnimatedProperty::Active},
  };
  return Named(value, names, "property");
}

// Packs a value into the four slots that TweenAnimation::EndValue also fills: colours use all
// four, a scale three, a position two and the rest only the first. Unused slots are 0, so blending
// two such values leaves them at 0.
AnimatedValue UiJson::Value(AnimatedProperty property, const Json& value) {
  switch (property) {
    case AnimatedProperty::AnchoredPosition: {
      Vec2 p = Vector2(value, "a position");
      return {p.x, p.y, 0, 0};
    }
    case AnimatedProperty::LocalScale: {
      Vec3 s = Vector3(value, "a scale");
      return {s.x, s.y, s.z, 0};
    }
    case AnimatedProperty::RotationZ:
      return {Number(value, "a rotation"), 0, 0, 0};
    case AnimatedProperty::Alpha:
      return {Number(value, "an alpha"), 0, 0, 0};
    case AnimatedProperty::Color: {
      Color c = ColorOf(value, "a colour");
      return {c.r, c.g, c.b, c.a};
    }
    case AnimatedProperty::Active:
      // A flag is stored as 1 or 0 so that it fits the same numeric slots.
      return {Flag(value, "an active value") ? 1.0f : 0.0f, 0, 0, 0};
  }
  // Reached only if property holds none of the enumerators above; every case returns by itself.
  return {};
}

// A misspelt key does not stop loading; it is logged with where, so that its place can be found.
// The comparison is exact, so "Scale" is reported when only "scale" is known.
void UiJson::WarnUnknownKeys(const Json& object, std::initializer_list<const char*> known, const std::string& where) {
  for (const auto& item : object.items()) {
    bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* key) { return item.key() == key; });
    if (!isKnown) Log::Warning("[UiLayout] " + where + ": unknown key \"" + item.key() + "\"");
  }
}

std::string UiJson::Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which bytes above 127 would be where char is signed. Letters are changed byte by
  // byte in the caller's copy of the text.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace engine
