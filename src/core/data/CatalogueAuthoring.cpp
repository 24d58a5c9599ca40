/*
 * Renumbers one catalogue file in place. ForceData looks the name up in a table, and Rewrite then
 * reads the JSON into its catalogue type, runs that type's own numbering method, turns the result
 * back into JSON and swaps the file. Failures on the way travel as exceptions and reach the caller
 * as a message. The new text is complete before a file is opened for writing, so input that can't
 * be parsed leaves the old catalogue as it was.
 */
#include "core/data/CatalogueAuthoring.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "core/data/AvatarData.h"
#include "core/data/BikeData.h"
#include "core/data/CustomData.h"
#include "core/data/ItemEndlessData.h"
#include "core/data/PLayerExpData.h"
#include "core/data/RecordJson.h"
#include "core/data/RewardData.h"
#include "core/data/ShopData.h"
#include "core/data/WordData.h"

namespace Orvane {
namespace {

// A record as the catalogue files hold it: enumerators by name, floats as short as they read back.
class AuthoredJson {
 public:
  // Picks the form by type and recurses through Fields for records, so nested records and lists
  // follow the same rules. Integers, bools and strings fall to the last branch unchanged.
  template <class T>
  static Json Of(const T& value) {
    if constexpr (JsonRecord<T>) {
      Json object = Json::object();
      T::Fields(value, [&object](const char* key, const auto& field) { object[key] = Of(field); });
      return object;
    } else if constexpr (NamedEnum<T>) {
      return std::string(EnumName(value));
    } else if constexpr (std::is_same_v<T, float>) {
      // Without a precision, to_chars gives the shortest digits that read back to the same float:
      // 0.1f becomes 0.1, where widening it to double would print 0.10000000149011612.
      char text[32];
      auto end = std::to_chars(text, text + sizeof(text), value).ptr;
      return Json::parse(std::string(text, end));
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      return RecordJson::ColorForJson(value);
    } else {
      return value;
    }
  }

  template <class T>
  static Json Of(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(Of(item));
    return array;
  }

  // An absent list is written as [], so the file no longer tells absent from empty.
  template <class T>
  static Json Of(const std::optional<std::vector<T>>& list) {
    return list ? Of(*list) : Json::array();
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class Catalogue>
void Rewrite(const std::filesystem::path& path, void (Catalogue::*force)()) {
  Catalogue catalogue;
  RecordJson::Read(Json::parse(ReadFile(path)), catalogue);
  (catalogue.*force)();
  std::string text = AuthoredJson::Of(catalogue).dump(2) + "\n";
  // Sits beside the target, as in bikes.json.tmp, so the rename stays within one folder.
  std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out a failed write, such as a full disk, before the old file is
    // replaced. The block then closes the stream ahead of the rename.
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

using Operation = std::function<void(const std::filesystem::path&)>;

// Each key is both the public name and the file name without .json. The map's ordering makes Names
// return the keys alphabetically.
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = {
      {"bikes", [](const auto& p) { Rewrite(p, &BikeData::ForceData); }},
      {"colors", [](const auto& p) { Rewrite(p, &CustomData::ForceData); }},
      {"decals", [](const auto& p) { Rewrite(p, &CustomData::ForceData); }},
      {"gloves", [](const auto& p) { Rewrite(p, &CustomData::ForceData); }},
      {"keychains", [](const auto& p) { Rewrite(p, &CustomData::ForceData); }},
      {"avatars", [](const auto& p) { Rewrite(p, &AvatarData::ForceData); }},
      {"words", [](const auto& p) { Rewrite(p, &WordData::ForceData); }},
      {"shop", [](const auto& p) { Rewrite(p, &ShopData::ForceData); }},
      {"endless_items", [](const auto& p) { Rewrite(p, &ItemEndlessData::ForceData); }},
      {"daily_rewards", [](const auto& p) { Rewrite(p, &RewardData::ForceDara); }},
      {"spin_rewards", [](const auto& p) { Rewrite(p, &RewardData::ForceDara); }},
      {"player_levels", [](const auto& p) { Rewrite(p, &PLayerExpData::ForceData); }},
  };
  return operations;
}

}  // namespace

std::vector<std::string> CatalogueAuthoring::Names() {
  std::vector<std::string> names;
  for (const auto& [name, operation] : Operations()) names.push_back(name);
  return names;
}

std::optional<std::string> CatalogueAuthoring::ForceData(const std::filesystem::path& folder,
                                                         const std::string& catalogue) {
  auto operation = Operations().find(catalogue);
  // Unknown names stop here, before a path is built from them.
  if (operation == Operations().end()) return "no catalogue named '" + catalogue + "'";
  try {
    operation->second(folder / (catalogue + ".json"));
  } catch (const std::exception& error) {
    return catalogue + ": " + error.what();
  }
  return std::nullopt;
}

}  // namespace Orvane
