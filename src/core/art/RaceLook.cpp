/*
 * Turns a scenery and a time of day into the sky, fog and sun of a race scene. The constructor
 * looks up the base values for the time, then adjusts the horizon and fog for the scenery.
 * ForScene gets the same pair from a scene name, and Build writes the stored result into the
 * active scene as objects.
 */
#include "RaceLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

using engine::Color;

namespace {

// LookOfTime fills this by position, so the field order must match its lists.
struct TimeLook {
  Color sky, horizon, ambient, sun;
  float sunIntensity;
  engine::Vec3 sunAngles;
  float fogStart, fogEnd;
};

TimeLook LookOfTime(DayTime time) {
  switch (time) {
    case DayTime::Day:
      return {{0.28f, 0.52f, 0.88f}, {0.74f, 0.84f, 0.95f}, {0.46f, 0.47f, 0.52f}, {1.0f, 0.96f, 0.88f}, 0.85f,
              {50, 30, 0}, 160, 700};
    case DayTime::Sunset:
      return {{0.30f, 0.26f, 0.52f}, {0.98f, 0.56f, 0.30f}, {0.42f, 0.32f, 0.32f}, {1.0f, 0.62f, 0.36f}, 0.8f,
              {12, 200, 0}, 120, 600};
    case DayTime::Night:
      return {{0.015f, 0.02f, 0.06f}, {0.06f, 0.08f, 0.15f}, {0.09f, 0.10f, 0.15f}, {0.45f, 0.52f, 0.70f}, 0.35f,
              {40, -30, 0}, 60, 420};
  }
  // Reached only by a value outside the enum; the Day case returns, so the call goes one level
  // deep.
  return LookOfTime(DayTime::Day);
}

// Each scenery shifts the horizon and haze a little: dusty desert, pale winter, smoggy city.
Color TintHorizon(Scenery scenery, DayTime time, Color horizon) {
  // The tints are bright daylight colours: half of the winter one would lift the night horizon's
  // red from 0.06 to 0.48.
  if (time == DayTime::Night) return horizon;
  switch (scenery) {
    case Scenery::Desert: return Color::Lerp(horizon, {0.96f, 0.82f, 0.62f}, 0.45f);
    case Scenery::Winter: return Color::Lerp(horizon, {0.90f, 0.92f, 0.96f}, 0.5f);
    case Scenery::City: return Color::Lerp(horizon, {0.70f, 0.70f, 0.72f}, 0.3f);
    case Scenery::Highway: break;
  }
  return horizon;
}

}  // namespace

RaceLook::RaceLook(Scenery scenery, DayTime time) : scenery_(scenery), time_(time) {
  TimeLook look = LookOfTime(time);
  atmosphere_.skyColor = look.sky;
  atmosphere_.horizonColor = TintHorizon(scenery, time, look.horizon);
  atmosphere_.ambientLight = look.ambient;
  atmosphere_.fog = true;
  // Copied after the tint, so distant things fade into the same colour as the horizon.
  atmosphere_.fogColor = atmosphere_.horizonColor;
  // Winter haze starts and ends nearer: by day at 160 * 0.7 = 112 and 700 * 0.75 = 525.
  atmosphere_.fogStartDistance = look.fogStart * (scenery == Scenery::Winter ? 0.7f : 1.0f);
  atmosphere_.fogEndDistance = look.fogEnd * (scenery == Scenery::Winter ? 0.75f : 1.0f);
  sunColor_ = look.sun;
  sunIntensity_ = look.sunIntensity;
  sunAngles_ = look.sunAngles;
}

std::optional<RaceLook> RaceLook::ForScene(const std::string& sceneName) {
  static const std::pair<const char*, Scenery> sceneries[] = {
      {"highway_", Scenery::Highway}, {"desert_", Scenery::Desert}, {"city_", Scenery::City}, {"winter_", Scenery::Winter}};
  static const std::pair<const char*, DayTime> times[] = {
      {"day", DayTime::Day}, {"sunset", DayTime::Sunset}, {"night", DayTime::Night}};
  for (const auto& [prefix, scenery] : sceneries) {
    std::string p = prefix;
    // Searching backwards from position 0 can match only at the start of the name.
    if (sceneName.rfind(p, 0) != 0) continue;
    for (const auto& [suffix, time] : times) {
      // The rest must equal a time exactly: "desert_night" leaves "night" and matches, while
      // "desert_night2" ends with no look.
      if (sceneName.substr(p.size()) == suffix) return RaceLook(scenery, time);
    }
  }
  return std::nullopt;
}

Color RaceLook::glowColor() const {
  return lampsLit() ? Color{1.0f, 0.82f, 0.45f} : Color{0.32f, 0.38f, 0.45f};
}

void RaceLook::Build() const {
  auto* settings = engine::GameObject::Create("RenderSettings")->AddComponent<engine::RenderSettings>();
  // Assigns only the Atmosphere part of the settings; their other members keep their values.
  static_cast<engine::Atmosphere&>(*settings) = atmosphere_;
  auto* sunObject = engine::GameObject::Create("Sun");
  sunObject->transform().SetLocalEulerAngles(sunAngles_);
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->type = engine::LightType::Directional;
  sun->color = sunColor_;
  sun->intensity = sunIntensity_;
}
