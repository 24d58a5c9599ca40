/*
 * Turns a recorded ride into JSON text and back. ToJson writes the shots in order, and FromJson
 * reads the same keys, giving either the whole track or nothing. An empty shot list is still a
 * valid track.
 */
#include "ride/GhostData.h"

#include <charconv>

#include "core/data/RecordJson.h"

using Orvane::Json;

namespace {

// A float as short as it reads back.
Json Short(float value) {
  char text[32];
  // Widening 0.1f to double would print 0.10000000149011612; the shortest digits that give the
  // same float are just 0.1.
  auto end = std::to_chars(text, text + sizeof(text), value).ptr;
  // Parsing the digits makes a JSON number, not a string.
  return Json::parse(std::string(text, end));
}

}  // namespace

std::string GhostData::ToJson() const {
  Json shots = Json::array();
  for (const GhostShot& shot : ghostShots) {
    const engine::Vec3& p = shot.posMark;
    const engine::Quat& r = shot.rotMark;
    shots.push_back({{"timeMark", Short(shot.timeMark)},
                     {"posMark", {{"x", Short(p.x)}, {"y", Short(p.y)}, {"z", Short(p.z)}}},
                     {"rotMark", {{"x", Short(r.x)}, {"y", Short(r.y)}, {"z", Short(r.z)}, {"w", Short(r.w)}}}});
  }
  return Json{{"ghostShots", shots}}.dump();
}

std::optional<GhostData> GhostData::FromJson(const std::string& text) {
  try {
    Json json = Json::parse(text);
    GhostData data;
    for (const Json& shot : json.at("ghostShots")) {
      const Json& p = shot.at("posMark");
      const Json& r = shot.at("rotMark");
      data.ghostShots.push_back(
          {shot.at("timeMark").get<float>(),
           {p.at("x").get<float>(), p.at("y").get<float>(), p.at("z").get<float>()},
           {r.at("x").get<float>(), r.at("y").get<float>(), r.at("z").get<float>(), r.at("w").get<float>()}});
    }
    return data;
  } catch (const Json::exception&) {
    // Bad syntax, a missing key and a wrong type all end here, and the shots read so far are
    // dropped.
    return std::nullopt;
  }
}
